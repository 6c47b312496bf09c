; The idcalc installer for 64-bit Windows (makensis from scripts/windows/package.sh): the program
; in Program Files, its Start-menu entries, the uninstaller registered, the chain files opened by
; the program. /S installs (and uninstalls) silently.
Unicode true
; A 64-bit installer, as the program is: it runs where the program does (and under wine64).
Target amd64-unicode
!include "MUI2.nsh"
!include "x64.nsh"

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\idcalc"
!define PROGID "idcalc.chain"

Name "idcalc ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\idcalc"
InstallDirRegKey HKLM "Software\idcalc" "InstallDir"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
BrandingText "idcalc ${VERSION}"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Function .onInit
  SetRegView 64
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "idcalc работает только в 64-разрядной Windows." /SD IDOK
    Abort
  ${EndIf}
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "idcalc"
  SetShellVarContext all
  !include "${FILES}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "Software\idcalc" "InstallDir" "$INSTDIR"

  CreateDirectory "$SMPROGRAMS\idcalc"
  CreateShortcut "$SMPROGRAMS\idcalc\idcalc.lnk" "$INSTDIR\idcalc.exe" "" "$INSTDIR\idcalc.ico"
  CreateShortcut "$SMPROGRAMS\idcalc\Руководство idcalc.lnk" "$INSTDIR\doc"
  CreateShortcut "$SMPROGRAMS\idcalc\Удалить idcalc.lnk" "$INSTDIR\uninstall.exe"

  ; "Programs and Features".
  WriteRegStr HKLM "${KEY}" "DisplayName" "idcalc ${VERSION}"
  WriteRegStr HKLM "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${KEY}" "Publisher" "idcalc developers"
  WriteRegStr HKLM "${KEY}" "DisplayIcon" "$INSTDIR\idcalc.ico"
  WriteRegStr HKLM "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${KEY}" "NoRepair" 1

  ; The chain files. Windows goes by the last extension only (".json"), so the chain's type is
  ; offered for every .json under "Open with", and opens them on a double click only where no
  ; other program has taken .json; ".idchain.json" is registered too for the programs that look
  ; the whole name up.
  WriteRegStr HKLM "Software\Classes\${PROGID}" "" "Цепочка процессов idcalc"
  WriteRegStr HKLM "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\idcalc.ico"
  WriteRegStr HKLM "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\idcalc.exe" "%1"'
  WriteRegStr HKLM "Software\Classes\.idchain.json" "" "${PROGID}"
  WriteRegStr HKLM "Software\Classes\.json\OpenWithProgids" "${PROGID}" ""
  ReadRegStr $0 HKCR ".json" ""
  ${If} $0 == ""
    WriteRegStr HKLM "Software\Classes\.json" "" "${PROGID}"
  ${EndIf}
  WriteRegStr HKLM "Software\Classes\Applications\idcalc.exe\shell\open\command" "" '"$INSTDIR\idcalc.exe" "%1"'
  WriteRegStr HKLM "Software\Classes\Applications\idcalc.exe\SupportedTypes" ".json" ""
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\idcalc\idcalc.lnk"
  Delete "$SMPROGRAMS\idcalc\Руководство idcalc.lnk"
  Delete "$SMPROGRAMS\idcalc\Удалить idcalc.lnk"
  RMDir "$SMPROGRAMS\idcalc"

  DeleteRegKey HKLM "${KEY}"
  DeleteRegKey HKLM "Software\idcalc"
  DeleteRegKey HKLM "Software\Classes\${PROGID}"
  DeleteRegKey HKLM "Software\Classes\Applications\idcalc.exe"
  ReadRegStr $0 HKLM "Software\Classes\.idchain.json" ""
  ${If} $0 == "${PROGID}"
    DeleteRegKey HKLM "Software\Classes\.idchain.json"
  ${EndIf}
  DeleteRegValue HKLM "Software\Classes\.json\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKLM "Software\Classes\.json\OpenWithProgids"
  ReadRegStr $0 HKLM "Software\Classes\.json" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue HKLM "Software\Classes\.json" ""
  ${EndIf}
  DeleteRegKey /ifempty HKLM "Software\Classes\.json"
  ; The settings of the user who uninstalls (the model, the recent files) and the program's data
  ; folder (its recovery file).
  SetShellVarContext current
  DeleteRegKey HKCU "Software\idcalc"
  RMDir /r "$LOCALAPPDATA\idcalc"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
