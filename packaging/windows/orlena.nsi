; The installer of the game for 64-bit Windows. It puts orlena.exe and
; Orlena.chm into one folder under Program Files for every user of the
; computer, adds a Start-menu shortcut and an entry in the list of installed
; programs, and writes an uninstaller that takes away exactly these.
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

Name "${TITLE}"
OutFile "${OUTPUT_FILE}"
InstallDir "$PROGRAMFILES64\Orlena"
; A second install goes where the first one went.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${TITLE} ${VERSION}"

!include MUI2.nsh
!define MUI_ICON "${ICON_FILE}"
!define MUI_UNICON "${ICON_FILE}"
!define MUI_ABORTWARNING

; The GPL needs no consent to install and run the game, so the licence page
; only shows it.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_TOP "Игра — свободная программа. Её можно распространять и изменять на условиях лицензии:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Для установки и запуска игры согласие с лицензией не требуется."
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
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

Function .onInit
  !insertmacro RequireAdministrator
FunctionEnd

Function un.onInit
  !insertmacro RequireAdministrator
FunctionEnd

Section "-Game" SectionGame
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
; stay, and so does the folder then.
Section "Uninstall"
  Delete "${SHORTCUT}"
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
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
