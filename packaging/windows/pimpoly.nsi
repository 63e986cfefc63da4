; The Windows installer: Pimpoly-<version>-setup.exe, in Slovak on a Slovak Windows and in Czech
; everywhere else, and so is its uninstaller. It installs the tree that `cmake --install` stages
; (STAGE) into Program Files\Pimpoly, with the sample book in book\ and Uninstall.exe beside the
; program; a Start-menu shortcut "Pimpoly" that opens the installed book; "Otevřít v programu
; Pimpoly" (in Slovak "Otvoriť v programe Pimpoly") on folders; and an entry in "Apps and
; Features" whose uninstaller removes everything the installer put there.
;
; makensis -DVERSION=1.0.0 -DSTAGE=<staged tree> -DICON=<pimpoly.ico> -DFILES=<file list>
;          -DOUTFILE=<setup.exe> pimpoly.nsi
; The icon and the list of the staged tree's files and folders (uninstall-files.nsh) are written
; by the build and its install, into the build's packaging/windows/ (cmake/Windows.cmake).
; A 64-bit installer for the 64-bit program (it also runs where Windows, or Wine, has no 32-bit
; part).
Target amd64-unicode
!include "MUI2.nsh"

!define APP "Pimpoly"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pimpoly"
!define FOLDER_VERB "Directory\shell\Pimpoly"

Name "${APP}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${APP}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
VIProductVersion "${VERSION}.0"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The languages. Started, the installer speaks the one of the user's Windows, or the first one
; where that is neither: Czech.
!insertmacro MUI_LANGUAGE "Czech"
!insertmacro MUI_LANGUAGE "Slovak"

; The texts of our own, in both languages.
LangString FOLDER_VERB_TEXT ${LANG_CZECH} "Otevřít v programu ${APP}"
LangString FOLDER_VERB_TEXT ${LANG_SLOVAK} "Otvoriť v programe ${APP}"

; The file's properties, in both languages too.
!macro VERSION_INFO LANG DESCRIPTION
  VIAddVersionKey /LANG=${LANG} "ProductName" "${APP}"
  VIAddVersionKey /LANG=${LANG} "FileDescription" "${DESCRIPTION}"
  VIAddVersionKey /LANG=${LANG} "FileVersion" "${VERSION}"
  VIAddVersionKey /LANG=${LANG} "ProductVersion" "${VERSION}"
  VIAddVersionKey /LANG=${LANG} "LegalCopyright" "Pimpoly developers"
!macroend
!insertmacro VERSION_INFO ${LANG_CZECH} "${APP} - instalace"
!insertmacro VERSION_INFO ${LANG_SLOVAK} "${APP} - inštalácia"

Section "Pimpoly"
  SetRegView 64
  ; For everyone on the computer, as the program itself is.
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; The shortcut starts the program in the installed book, as on Linux the menu entry does.
  SetOutPath "$INSTDIR\book"
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\pimpoly.exe" "" "$INSTDIR\pimpoly.exe" 0

  ; A folder opened with Pimpoly is the book to show.
  WriteRegStr HKLM "Software\Classes\${FOLDER_VERB}" "" "$(FOLDER_VERB_TEXT)"
  WriteRegStr HKLM "Software\Classes\${FOLDER_VERB}" "Icon" "$INSTDIR\pimpoly.exe,0"
  WriteRegStr HKLM "Software\Classes\${FOLDER_VERB}\command" "" '"$INSTDIR\pimpoly.exe" "%1"'

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Pimpoly"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\pimpoly.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetRegView 64
  SetShellVarContext all
  Delete "$SMPROGRAMS\${APP}.lnk"
  DeleteRegKey HKLM "Software\Classes\${FOLDER_VERB}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ; Only what the installer put there: the staged tree's files, as its install listed them.
  !include "${FILES}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
