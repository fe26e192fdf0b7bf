#pragma once

// Without a display Qt ends the program from inside the application object's
// constructor: a few lines of warnings, then an abort with a core dump. While
// a DisplayFailureReport is active, that ending is replaced by one line on
// stderr, "orlena: cannot open a display: <reason>", and exit code 0. Qt's
// warnings about its platform plugin are held back meanwhile: they are
// dropped on that path and passed on when the report ends without it.
class DisplayFailureReport {
public:
    DisplayFailureReport();
    ~DisplayFailureReport();
    DisplayFailureReport(const DisplayFailureReport&) = delete;
    DisplayFailureReport& operator=(const DisplayFailureReport&) = delete;

    // The application object is up: normal message handling resumes.
    void End();
};
