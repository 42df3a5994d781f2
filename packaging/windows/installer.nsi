; SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
; SPDX-License-Identifier: GPL-3.0-or-later
;
; The installer: a per-user install (no administrator rights), with a Start-menu entry and an entry in
; "Apps & features" whose uninstaller removes exactly the files put in place. /S installs or uninstalls
; silently. Neither goes on while the program runs from the install folder. make_installer.sh defines
; VERSION, STAGE, ICON, OUTPUT, SIZE_KB and the three file lists.
; A 64-bit installer for a 64-bit program; it also runs under a Wine without 32-bit support.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define PRODUCT "Tavrin A=1"
!define PUBLISHER "The Tavrin A=1 developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\org.tavrin.TavrinA1"

Name "${PRODUCT}"
OutFile "${OUTPUT}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
Icon "${ICON}"
UninstallIcon "${ICON}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} installer"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright © 2026 ${PUBLISHER}"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The GPL is a licence to copy, change and share the program, not a condition of using it: shown, not agreed to.
!define MUI_PAGE_HEADER_TEXT "Licence"
!define MUI_PAGE_HEADER_SUBTEXT "What you may do with ${PRODUCT} and its parts."
!define MUI_LICENSEPAGE_TEXT_TOP "${PRODUCT} is free software:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "You need not accept this licence to install or use ${PRODUCT}; it gives you the right to copy, change and share it. Click Next to continue."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSES/GPL-3.0-or-later.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\tavrin.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Run ${PRODUCT}"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; A running program's files can be neither replaced nor removed, which would leave a half-installed or
; half-removed program; Windows, and Wine, refuse to open a running program for writing. So until the copy
; in $INSTDIR is closed, ask to close it; cancelled, or in silent mode, stop with status 2, nothing changed.
!macro StopWhileRunning ACTION
    IfFileExists "$INSTDIR\tavrin.exe" 0 not_running
    retry:
        ClearErrors
        FileOpen $0 "$INSTDIR\tavrin.exe" a
        IfErrors 0 closed
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "${PRODUCT} is running from $INSTDIR. Close it, then click Retry to ${ACTION}." /SD IDCANCEL IDRETRY retry
        SetErrorLevel 2
        Quit
    closed:
        FileClose $0
    not_running:
!macroend

Section
    SetShellVarContext current
    !insertmacro StopWhileRunning "install ${PRODUCT}"
    !include "${INSTALL_LIST}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\tavrin.exe" "" "$INSTDIR\tavrin.exe" 0 SW_SHOWNORMAL "" \
        "Letter sum and ROT13 of a word"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tavrin.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; The uninstaller and its entry stay until every installed file is gone, so that it can be run again.
Section "Uninstall"
    SetShellVarContext current
    !insertmacro StopWhileRunning "remove it"
    ClearErrors
    !include "${UNINSTALL_FILES}"
    IfErrors 0 all_gone
        MessageBox MB_OK|MB_ICONSTOP \
            "Some files of ${PRODUCT} in $INSTDIR could not be removed. Close what uses them, then uninstall again." /SD IDOK
        SetErrorLevel 2
        Quit
    all_gone:
    !include "${UNINSTALL_FOLDERS}"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
