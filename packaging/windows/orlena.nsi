; The installer of the game for 64-bit Windows. It puts orlena.exe and
; Orlena.chm into one folder under Program Files for every user of the
; computer, adds a Start-menu shortcut and an entry in the list of installed
; programs, and writes an uninstaller that takes away exactly these.
;
; The game is installed in one folder at a time, the one its uninstall key
; names. An install into another folder moves it there: the program files of
; the old folder go, the player's own files in it stay. The uninstaller
; removes the key and the shortcut only while the key names its own folder.
; Neither the installer nor the uninstaller touches a folder whose orlena.exe
; is running: the player is asked to close the game and try again, and a
; silent run (/S) ends with exit code 32 (ERROR_SHARING_VIOLATION) having
; changed nothing.
;
; makensis -INPUTCHARSET UTF8 -DVERSION=2.0.0 -DPROGRAM_DIR=DIR -DLICENSE_FILE=FILE
;          -DICON_FILE=FILE -DOUTPUT_FILE=FILE orlena.nsi
; PROGRAM_DIR holds orlena.exe and Orlena.chm; LICENSE_FILE is the text of
; the GPL with Windows line ends.

!ifndef VERSION | PROGRAM_DIR | LICENSE_FILE | ICON_FILE | OUTPUT_FILE
  !error "define VERSION, PROGRAM_DIR, LICENSE_FILE, ICON_FILE and OUTPUT_FILE"
!endif

; The 64-bit stub: the game is a 64-bit program, and the installer then sees
; the same Program Files and registry as the game.
Target amd64-unicode
SetCompressor /SOLID lzma
; A damaged or cut-short download stops with the integrity message, even when
; the installer is started with /NCRC.
CRCCheck force
RequestExecutionLevel admin
ManifestSupportedOS all
ManifestDPIAware true

!define TITLE "Пасьянс $\"Орлены Вей$\""
; A file name cannot hold straight quotes.
!define SHORTCUT "$SMPROGRAMS\Пасьянс «Орлены Вей».lnk"
!define PUBLISHER "Orlena developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orlena"

; The installer's Russian texts put the name after a noun ("Установка …",
; "мастера установки …"), where a title must follow "игры" in quotation
; marks: "Установка игры «Пасьянс "Орлены Вей"»". The texts that need
; another case are set below.
Name "игры «${TITLE}»"
OutFile "${OUTPUT_FILE}"
InstallDir "$PROGRAMFILES64\Orlena"
; A second install goes where the first one went.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${TITLE} ${VERSION}"

!include MUI2.nsh
!include LogicLib.nsh

; The exit code of a silent run that found the game running.
!define GAME_RUNNING_EXIT_CODE 32
!define MUI_ICON "${ICON_FILE}"
!define MUI_UNICON "${ICON_FILE}"
!define MUI_ABORTWARNING

; The GPL needs no consent to install and run the game, so the licence page
; only shows it.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_TOP "Игра — свободная программа. Её можно распространять и изменять на условиях лицензии:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Для установки и запуска игры согласие с лицензией не требуется."
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!define MUI_DIRECTORYPAGE_TEXT_TOP "Игра «${TITLE}» будет установлена в указанную папку. Чтобы установить её в другую папку, нажмите кнопку «Обзор» и укажите её. $_CLICK"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The finish page offers to start the game, as the player who runs it: the
; installer itself runs with the administrator's rights, which the game must
; not inherit, so Explorer starts it.
; The title with the game's name takes three lines.
!define MUI_FINISHPAGE_TITLE_3LINES
!define MUI_FINISHPAGE_RUN ""
!define MUI_FINISHPAGE_RUN_TEXT "&Запустить игру"
!define MUI_FINISHPAGE_RUN_FUNCTION StartGame
!insertmacro MUI_PAGE_FINISH
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Игра «${TITLE}» будет удалена с вашего компьютера. $_CLICK"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${TITLE}"
VIAddVersionKey "FileDescription" "Установка игры ${TITLE}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "GPL-3.0-or-later"

!macro RequireAdministrator
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "admin"
    MessageBox MB_ICONSTOP "Для установки и удаления игры нужны права администратора." /SD IDOK
    SetErrorLevel 740 ; ERROR_ELEVATION_REQUIRED
    Quit
  ${EndIf}
  SetShellVarContext all
!macroend

; ${un}IsGameRunning: $R0 becomes 1 when a process runs the program $R1 (a
; full path, compared without regard to case), else 0. It walks the list of
; processes and asks each for the path of its program; a process it may not
; ask runs no program of ours. (NSIS functions of the uninstaller carry the
; prefix "un.", hence one macro for both.)
!macro DefineIsGameRunning un
Function ${un}IsGameRunning
  Push $0
  Push $1
  Push $2
  Push $3
  Push $4
  Push $5
  Push $6
  StrCpy $R0 0
  ; TH32CS_SNAPPROCESS
  System::Call 'kernel32::CreateToolhelp32Snapshot(i 2, i 0) p .r0'
  ${If} $0 P<> -1
    ; A PROCESSENTRY32W of the 64-bit layout: its size first, the process id
    ; at byte 8.
    System::Alloc 568
    Pop $1
    System::Call '*$1(i 568)'
    System::Call 'kernel32::Process32FirstW(p r0, p r1) i .r2'
    ${While} $2 <> 0
      System::Call '*$1(i, i, i .r3)'
      ; PROCESS_QUERY_LIMITED_INFORMATION
      System::Call 'kernel32::OpenProcess(i 0x1000, i 0, i r3) p .r4'
      ${If} $4 P<> 0
        StrCpy $5 ${NSIS_MAX_STRLEN}
        System::Call 'kernel32::QueryFullProcessImageNameW(p r4, i 0, w .r6, *i r5) i .r2'
        System::Call 'kernel32::CloseHandle(p r4)'
        ${If} $2 <> 0
        ${AndIf} $6 == $R1
          StrCpy $R0 1
          ${ExitWhile}
        ${EndIf}
      ${EndIf}
      System::Call 'kernel32::Process32NextW(p r0, p r1) i .r2'
    ${EndWhile}
    System::Free $1
    System::Call 'kernel32::CloseHandle(p r0)'
  ${EndIf}
  Pop $6
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; ${un}RequireGameClosed: returns once no process runs the orlena.exe of
; the folder $R1. While one does, the player is asked to close the game;
; Retry looks again, Cancel (and a silent run at once) ends the program with
; the exit code GAME_RUNNING_EXIT_CODE.
Function ${un}RequireGameClosed
  Push $R0
  Push $R1
  StrCpy $R1 "$R1\orlena.exe"
  look:
    Call ${un}IsGameRunning
    ${If} $R0 = 1
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "Игра запущена: $R1.$\r$\nЗакройте её и нажмите «Повторить»." \
        /SD IDCANCEL IDRETRY look
      SetErrorLevel ${GAME_RUNNING_EXIT_CODE}
      Quit
    ${EndIf}
  Pop $R1
  Pop $R0
FunctionEnd
!macroend
!insertmacro DefineIsGameRunning ""
!insertmacro DefineIsGameRunning "un."

Function StartGame
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\orlena.exe"'
FunctionEnd

Function .onInit
  !insertmacro RequireAdministrator
FunctionEnd

Function un.onInit
  !insertmacro RequireAdministrator
  StrCpy $R1 $INSTDIR
  Call un.RequireGameClosed
FunctionEnd

Section "-Game" SectionGame
  ; The install the key names, when it is in another folder, moves here.
  ReadRegStr $R2 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $R2 == $INSTDIR
    StrCpy $R2 ""
  ${EndIf}
  StrCpy $R1 $INSTDIR
  Call RequireGameClosed
  ${If} $R2 != ""
    StrCpy $R1 $R2
    Call RequireGameClosed
    Delete "$R2\orlena.exe"
    Delete "$R2\Orlena.chm"
    Delete "$R2\uninstall.exe"
    RMDir "$R2"
  ${EndIf}

  SetOutPath "$INSTDIR"
  File "${PROGRAM_DIR}/orlena.exe"
  File "${PROGRAM_DIR}/Orlena.chm"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcut starts the game in its own folder (the output path).
  CreateShortcut "${SHORTCUT}" "$INSTDIR\orlena.exe" "" "$INSTDIR\orlena.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orlena.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\uninstall.exe$\""
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\uninstall.exe$\" /S"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KiB, as the list of installed programs expects.
  SectionGetSize ${SectionGame} $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only what the installer wrote goes: files of the player's own in the folder
; stay, and so does the folder then. The shortcut and the key go only while
; the key names this folder: a copy of the folder made by hand, or one left
; by an older installer, leaves the live install's alone.
Section "Uninstall"
  ReadRegStr $R2 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $R2 == $INSTDIR
    Delete "${SHORTCUT}"
  ${EndIf}
  Delete "$INSTDIR\orlena.exe"
  Delete "$INSTDIR\Orlena.chm"
  ; This runs in the uninstaller's copy in the temporary folder, which the
  ; uninstaller in $INSTDIR starts before it ends; a program that still runs
  ; cannot be deleted, so the copy waits for it, for ten seconds at most.
  StrCpy $0 0
  delete_uninstaller:
    ClearErrors
    Delete "$INSTDIR\uninstall.exe"
    IfErrors 0 uninstaller_deleted
    IntOp $0 $0 + 1
    IntCmp $0 100 uninstaller_deleted
    Sleep 100
    Goto delete_uninstaller
  uninstaller_deleted:
  RMDir "$INSTDIR"
  ${If} $R2 == $INSTDIR
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ${EndIf}
SectionEnd
