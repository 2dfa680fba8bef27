; The per-user installer of Tarnvik Calculator for 64-bit Windows: no
; administrator rights, installed under %LOCALAPPDATA%\Programs, a folder
; in the Start menu, and an uninstaller listed in "Installed apps".
;
; makensis -DVERSION=3.3.0 -DSTAGE=<folder> -DOUTFILE=<setup.exe> tarnvik.nsi
; STAGE holds what is installed: tarnvik-calc.exe, the user guide and the
; licence, and tarnvik.exe, the window, wherever the build made it.

!ifndef VERSION | STAGE | OUTFILE
  !error "define VERSION, STAGE and OUTFILE"
!endif

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel user

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define PRODUCT "Tarnvik Calculator"
!define PUBLISHER "The Tarnvik Calculator developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TarnvikCalculator"
!define MENU_FOLDER "$SMPROGRAMS\${PRODUCT}"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}. MIT licence."

!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\User guide.html"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Open the user guide"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "${PRODUCT}"
  SetOutPath "$INSTDIR"
  File "${STAGE}\tarnvik-calc.exe"
!if /FileExists "${STAGE}\tarnvik.exe"
  File "${STAGE}\tarnvik.exe"
  !define ICON_FILE "$INSTDIR\tarnvik.exe"
!else
  !define ICON_FILE "$INSTDIR\tarnvik-calc.exe"
!endif
  File "${STAGE}\User guide.html"
  File "${STAGE}\LICENSE.txt"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; Shortcuts start in the installation folder (the last SetOutPath), so
  ; the command line's shortcut finds tarnvik-calc there.
  CreateDirectory "${MENU_FOLDER}"
!if /FileExists "${STAGE}\tarnvik.exe"
  CreateShortcut "${MENU_FOLDER}\${PRODUCT}.lnk" "$INSTDIR\tarnvik.exe"
!endif
  CreateShortcut "${MENU_FOLDER}\${PRODUCT} command line.lnk" "$SYSDIR\cmd.exe" \
    "/k tarnvik-calc --help" "$SYSDIR\cmd.exe" 0 SW_SHOWNORMAL "" \
    "A command prompt in the calculator's folder, for tarnvik-calc"
  CreateShortcut "${MENU_FOLDER}\User guide.lnk" "$INSTDIR\User guide.html"
  CreateShortcut "${MENU_FOLDER}\Licence.lnk" "$INSTDIR\LICENSE.txt"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "${ICON_FILE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only what the installer put there: a folder the user chose may hold
; files of their own, and then stays.
Section "Uninstall"
  Delete "${MENU_FOLDER}\${PRODUCT}.lnk"
  Delete "${MENU_FOLDER}\${PRODUCT} command line.lnk"
  Delete "${MENU_FOLDER}\User guide.lnk"
  Delete "${MENU_FOLDER}\Licence.lnk"
  RMDir "${MENU_FOLDER}"

  Delete "$INSTDIR\tarnvik.exe"
  Delete "$INSTDIR\tarnvik-calc.exe"
  Delete "$INSTDIR\User guide.html"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"

  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
