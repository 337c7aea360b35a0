; The Windows installer: for the user alone, without administrator rights, into the user's own
; programs folder, or for all users of the computer, with them, into the programs folder; a Start
; menu entry with the program's icon, and an uninstaller that Windows' list of programs offers.
; The installer asks which, where it may install for all; silently, /CurrentUser or /AllUsers
; says it (all users by default where it may), and /D= where.
; makensis -DVERSION=... -DICON=<the program's .ico> -DFILES=<the file lists>
;   -DPRODUCT=<the build's installer.nsh> -DSIZE=<the files' size in KiB> -DOUTFILE=...
; FILES defines the macros InstallFiles and RemoveFiles, each a line a file: the uninstaller
; removes what the installer put there and no more, wherever the user installed it.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Nachlasswaage"
; Administrator rights where the user has them, to install for all users if they choose; none
; asked for where the user has none.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Nachlasswaage"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "${FILES}"
!include "${PRODUCT}"

Name "Nachlasswaage"
BrandingText "Nachlasswaage ${VERSION}"
OutFile "${OUTFILE}"
; The installer's own version resource, as Explorer shows it. The program has no home page, so
; no address stands here or in the list of programs.
VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=1031 "ProductName" "Nachlasswaage"
; The uninstaller carries the same resource, so the description names neither.
VIAddVersionKey /LANG=1031 "FileDescription" "Nachlasswaage"
VIAddVersionKey /LANG=1031 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Function .onInit
  ; The folder /D= gave, which the install mode's default would replace.
  StrCpy $0 $INSTDIR
  !insertmacro MULTIUSER_INIT
  StrCmp $0 "" +2
  StrCpy $INSTDIR $0
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; The uninstaller as Windows' list of programs runs it: in the same install mode; quietly, it
; runs in place (_?=) and so ends when all is removed, and the command shell then removes the
; uninstaller itself and the folder, which a running uninstaller cannot, unless the uninstaller
; failed; the folder stays where the user keeps files of their own in it. Without _?=, NSIS
; starts a copy of it from the temporary folder and ends at once, before anything is removed.
; "if errorlevel" rather than "&&", which Wine's command shell follows after a failed program too.
!define QUIET_UNINSTALL '"$SYSDIR\cmd.exe" /c ""$INSTDIR\Deinstallieren.exe" /S /$MultiUser.InstallMode _?=$INSTDIR & if errorlevel 1 (exit /b 1) else (del "$INSTDIR\Deinstallieren.exe" & rmdir "$INSTDIR" 2>nul & exit /b 0)"'

Section
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\Deinstallieren.exe"
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Nachlasswaage.lnk" "$INSTDIR\nachlasswaage.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Nachlasswaage"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\nachlasswaage.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Deinstallieren.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '${QUIET_UNINSTALL}'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE}
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  ; A running program's files cannot be removed: where the program runs, which keeps others from
  ; writing to it, the uninstaller stops before it removes anything, and fails.
  ClearErrors
  FileOpen $0 "$INSTDIR\nachlasswaage.exe" a
  IfErrors 0 +4
    MessageBox MB_ICONSTOP "Die Nachlasswaage läuft noch. Schließen Sie sie und deinstallieren Sie sie dann erneut." /SD IDOK
    SetErrorLevel 2
    Abort
  FileClose $0
  Delete "$SMPROGRAMS\Nachlasswaage.lnk"
  !insertmacro RemoveFiles
  Delete "$INSTDIR\Deinstallieren.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
