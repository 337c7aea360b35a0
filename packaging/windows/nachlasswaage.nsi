; The Windows installer: the program's folder into the programs folder, a Start menu entry with
; the program's icon, and an uninstaller that Windows' list of programs offers.
; makensis -DVERSION=... -DICON=<the program's .ico> -DFILES=<the file lists>
;   -DSIZE=<the files' size in KiB> -DOUTFILE=...
; FILES defines the macros InstallFiles and RemoveFiles, each a line a file: the uninstaller
; removes what the installer put there and no more, wherever the user installed it.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Nachlasswaage"
!include "MUI2.nsh"
!include "${FILES}"

Name "Nachlasswaage"
BrandingText "Nachlasswaage ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Nachlasswaage"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Section
  SetShellVarContext all
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\Deinstallieren.exe"
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Nachlasswaage.lnk" "$INSTDIR\nachlasswaage.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Nachlasswaage"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\nachlasswaage.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Nachlasswaage.lnk"
  !insertmacro RemoveFiles
  Delete "$INSTDIR\Deinstallieren.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
