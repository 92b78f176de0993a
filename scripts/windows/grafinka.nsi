; SPDX-License-Identifier: GPL-3.0-or-later
; The installer of the Windows edition: makensis -DWERSJA=1.0 -DFOLDER=... -DWYJSCIE=...
; Installs the portable folder for all users, with Start-menu entries for both
; editions and the tool's folder; the uninstaller removes only what it
; installed (every user's lessons in %APPDATA%\Grafinka stay). /S is silent.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
Name "Grafinka ${WERSJA}"
OutFile "${WYJSCIE}"
InstallDir "$PROGRAMFILES64\Grafinka"
InstallDirRegKey HKLM "Software\Grafinka" "Folder"
RequestExecutionLevel admin
ShowInstDetails show

!include "MUI2.nsh"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${FOLDER}\licencje\grafinka-GPL-3.0.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

!define ODINSTALUJ "Software\Microsoft\Windows\CurrentVersion\Uninstall\Grafinka"

Section "Grafinka"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${FOLDER}\*.*"
  WriteUninstaller "$INSTDIR\odinstaluj.exe"
  CreateDirectory "$SMPROGRAMS\Grafinka"
  CreateShortcut "$SMPROGRAMS\Grafinka\Grafinka.lnk" "$INSTDIR\grafinka.exe"
  CreateShortcut "$SMPROGRAMS\Grafinka\Grafinka (pełne wydanie).lnk" "$INSTDIR\grafinka-pelna.exe"
  CreateShortcut "$SMPROGRAMS\Grafinka\Folder narzędzia grafinka-plik.lnk" "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Grafinka\Odinstaluj Grafinkę.lnk" "$INSTDIR\odinstaluj.exe"
  WriteRegStr HKLM "Software\Grafinka" "Folder" "$INSTDIR"
  WriteRegStr HKLM "${ODINSTALUJ}" "DisplayName" "Grafinka ${WERSJA}"
  WriteRegStr HKLM "${ODINSTALUJ}" "DisplayVersion" "${WERSJA}"
  WriteRegStr HKLM "${ODINSTALUJ}" "Publisher" "Grafinka authors"
  WriteRegStr HKLM "${ODINSTALUJ}" "DisplayIcon" "$INSTDIR\grafinka.exe"
  WriteRegStr HKLM "${ODINSTALUJ}" "UninstallString" '"$INSTDIR\odinstaluj.exe"'
  WriteRegStr HKLM "${ODINSTALUJ}" "QuietUninstallString" '"$INSTDIR\odinstaluj.exe" /S'
  WriteRegDWORD HKLM "${ODINSTALUJ}" "NoModify" 1
  WriteRegDWORD HKLM "${ODINSTALUJ}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  ; Only the program's own folder: lessons live in each user's %APPDATA%\Grafinka.
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\styles"
  RMDir /r "$INSTDIR\fonts"
  RMDir /r "$INSTDIR\licencje"
  RMDir /r "$INSTDIR\lekcje"
  RMDir /r "$INSTDIR\etykiety"
  Delete "$INSTDIR\*.exe"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\qt.conf"
  Delete "$INSTDIR\README.md"
  Delete "$INSTDIR\LICENSE"
  RMDir "$INSTDIR"
  RMDir /r "$SMPROGRAMS\Grafinka"
  DeleteRegKey HKLM "${ODINSTALUJ}"
  DeleteRegKey HKLM "Software\Grafinka"
SectionEnd
