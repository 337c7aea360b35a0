; The Windows installer: the program's folder into the programs folder, a Start menu entry with
; the program's icon, and an uninstaller that Windows' list of programs offers.
; makensis -DVERSION=... -DICON=<the program's .ico> -DFILES=<the file lists>
;   -DPRODUCT=<the build's installer.nsh> -DSIZE=<the files' size in KiB> -DOUTFILE=...
; FILES defines the macros InstallFiles and RemoveFiles, each a line a file: the uninstaller
; removes what the installer put there and no more, wherever the user installed it.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Nachlasswaage"
!include "MUI2.nsh"
!include "${FILES}"
!include "${PRODUCT}"

Name "Nachlasswaage"
BrandingText "Nachlasswaage ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Nachlasswaage"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
; The installer's own version resource, as Explorer shows it. The program has no home page, so
; no address stands here or in the list of programs.
VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=1031 "ProductName" "Nachlasswaage"
VIAddVersionKey /LANG=1031 "FileDescription" "Nachlasswaage installieren"
VIAddVersionKey /LANG=1031 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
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
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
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
