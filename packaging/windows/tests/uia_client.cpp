// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Test tool, run under Wine beside the program: a UI Automation client, as Narrator, NVDA and JAWS are, on the
// top-level window with a given title. Two ways to run it:
//
//   uia_client.exe TITLE fields
//       one line per control of the window, in the provider's order:
//       TYPE<TAB>NAME<TAB>VALUE<TAB>read-only|editable  (TYPE: edit, button, or the control type's number;
//       VALUE and the last column only for controls with a Value pattern, "?" in their place where UI
//       Automation does not implement reading them)
//   uia_client.exe TITLE notifications SECONDS
//       registers for notification events on the window and its controls, prints "listening", then for
//       SECONDS one line per event: notification<TAB>KIND<TAB>PROCESSING<TAB>MESSAGE; exits 3 when UI Automation
//       refuses the registration.
//
// Texts are printed in UTF-8. Exits 2 when no such window is there.
#include <windows.h>

#include <ole2.h>
#include <uiautomation.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

void printUtf8(const wchar_t* text)
{
    if (text == nullptr || *text == L'\0')
        return;
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    std::fputs(bytes.c_str(), stdout);
}

// The handler lives on the stack of wmain for the whole run, so its reference count only has to be answered.
// COM interfaces have no virtual destructor by design: their objects end through Release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class NotificationPrinter final : public IUIAutomationNotificationEventHandler {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IUIAutomationNotificationEventHandler)) {
            *object = static_cast<IUIAutomationNotificationEventHandler*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE HandleNotificationEvent(IUIAutomationElement* /*sender*/, NotificationKind kind,
        NotificationProcessing processing, BSTR message, BSTR /*activity*/) override
    {
        std::printf("notification\t%d\t%d\t", static_cast<int>(kind), static_cast<int>(processing));
        printUtf8(message);
        std::printf("\n");
        std::fflush(stdout);
        return S_OK;
    }
};
#pragma GCC diagnostic pop

const char* typeName(CONTROLTYPEID type)
{
    switch (type) {
    case UIA_EditControlTypeId:
        return "edit";
    case UIA_ButtonControlTypeId:
        return "button";
    default:
        return nullptr;
    }
}

void printControl(IUIAutomationElement* control)
{
    CONTROLTYPEID type = 0;
    control->get_CurrentControlType(&type);
    if (const char* name = typeName(type))
        std::printf("%s\t", name);
    else
        std::printf("%d\t", static_cast<int>(type));
    BSTR name = nullptr;
    if (SUCCEEDED(control->get_CurrentName(&name))) {
        printUtf8(name);
        SysFreeString(name);
    }
    // The Value pattern's two properties, as a screen reader reads them; an element without the pattern has
    // neither.
    VARIANT value;
    VARIANT readOnly;
    VariantInit(&value);
    VariantInit(&readOnly);
    const HRESULT gotValue = control->GetCurrentPropertyValue(UIA_ValueValuePropertyId, &value);
    const HRESULT gotReadOnly = control->GetCurrentPropertyValue(UIA_ValueIsReadOnlyPropertyId, &readOnly);
    if (SUCCEEDED(gotValue) && value.vt == VT_BSTR && SUCCEEDED(gotReadOnly) && readOnly.vt == VT_BOOL) {
        std::printf("\t");
        printUtf8(value.bstrVal);
        std::printf("\t%s", readOnly.boolVal != VARIANT_FALSE ? "read-only" : "editable");
    } else if (gotValue == E_NOTIMPL || gotReadOnly == E_NOTIMPL) {
        std::printf("\t?");
    }
    VariantClear(&value);
    VariantClear(&readOnly);
    std::printf("\n");
}

int listFields(IUIAutomation* automation, IUIAutomationElement* window)
{
    IUIAutomationCondition* all = nullptr;
    IUIAutomationElementArray* controls = nullptr;
    automation->CreateTrueCondition(&all);
    const HRESULT found = window->FindAll(TreeScope_Children, all, &controls);
    all->Release();
    if (FAILED(found) || controls == nullptr) {
        std::fprintf(stderr, "the window's controls could not be listed: 0x%08lx\n", static_cast<unsigned long>(found));
        return 1;
    }
    int count = 0;
    controls->get_Length(&count);
    for (int index = 0; index < count; ++index) {
        IUIAutomationElement* control = nullptr;
        if (SUCCEEDED(controls->GetElement(index, &control)) && control != nullptr) {
            printControl(control);
            control->Release();
        }
    }
    controls->Release();
    return 0;
}

int listenForNotifications(IUIAutomation* automation, IUIAutomationElement* window, int seconds)
{
    IUIAutomation5* automation5 = nullptr;
    HRESULT result = automation->QueryInterface(__uuidof(IUIAutomation5), reinterpret_cast<void**>(&automation5));
    NotificationPrinter printer;
    if (SUCCEEDED(result))
        result = automation5->AddNotificationEventHandler(window, TreeScope_Subtree, nullptr, &printer);
    if (FAILED(result)) {
        std::printf("not registered: 0x%08lx\n", static_cast<unsigned long>(result));
        return 3;
    }
    std::printf("listening\n");
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(seconds) * 1000);
    automation5->RemoveNotificationEventHandler(window, &printer);
    automation5->Release();
    return 0;
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    const bool fields = argc == 3 && std::wcscmp(argv[2], L"fields") == 0;
    const bool notifications = argc == 4 && std::wcscmp(argv[2], L"notifications") == 0;
    if (!fields && !notifications) {
        std::fprintf(stderr, "usage: uia_client.exe TITLE fields | TITLE notifications SECONDS\n");
        return 64;
    }
    const HWND handle = FindWindowW(nullptr, argv[1]);
    if (handle == nullptr) {
        std::fprintf(stderr, "no window titled the given title\n");
        return 2;
    }
    // Events come in on UI Automation's own threads: a multithreaded apartment needs no message loop here.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IUIAutomation* automation = nullptr;
    HRESULT result = CoCreateInstance(__uuidof(CUIAutomation8), nullptr, CLSCTX_INPROC_SERVER,
        __uuidof(IUIAutomation), reinterpret_cast<void**>(&automation));
    if (FAILED(result))
        result = CoCreateInstance(__uuidof(CUIAutomation), nullptr, CLSCTX_INPROC_SERVER, __uuidof(IUIAutomation),
            reinterpret_cast<void**>(&automation));
    IUIAutomationElement* window = nullptr;
    if (SUCCEEDED(result))
        result = automation->ElementFromHandle(handle, &window);
    if (FAILED(result) || window == nullptr) {
        std::fprintf(stderr, "UI Automation has no element for the window: 0x%08lx\n", static_cast<unsigned long>(result));
        return 1;
    }
    const int status = fields ? listFields(automation, window) : listenForNotifications(automation, window, _wtoi(argv[3]));
    window->Release();
    automation->Release();
    CoUninitialize();
    return status;
}
