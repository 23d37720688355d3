// SPDX-License-Identifier: GPL-3.0-or-later
#include "addin/untZelviaComm.h"

#include "addin/untZelviaCommControl.h"
#include "platform/ErrorReport.h"
#include "platform/Registry.h"

#include <exception>
#include <new>

namespace pramik2 {

namespace {

// Counts the TZelviaComm objects alive in the process: the constructor adds one, the destructor
// takes one away, and LiveObjects reads the count.
std::atomic<int> liveObjects{0};

// The registry paths under the classes root, built from the class, library and interface
// identifiers; RegisterZelviaComm and UnregisterZelviaComm use the same ones.
std::string ClassKey() {
    return "CLSID\\" + std::string(kZelviaClsid);
}
std::string TypeLibKey() {
    return "TypeLib\\" + std::string(kZelviaLibId);
}
std::string InterfaceKey() {
    return "Interface\\" + std::string(kZelviaIid);
}

} // namespace

TZelviaComm::TZelviaComm() {
    ++liveObjects;
}
TZelviaComm::~TZelviaComm() {
    --liveObjects;
}

int TZelviaComm::LiveObjects() {
    return liveObjects.load();
}

// references_ starts at 1, so whoever creates the object holds the first reference without calling
// AddRef.
std::uint32_t TZelviaComm::AddRef() {
    return ++references_;
}

// At zero the object deletes itself; the returned count is read from a local, because the members
// are gone by then.
std::uint32_t TZelviaComm::Release() {
    const std::uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
}

// errorInfo_ is cleared first, so ErrorInfo describes only the latest call that failed.
template <class F> HResult TZelviaComm::SafeCall(F&& f) {
    // Nothing thrown inside may reach the host: it becomes a failure status
    // with the message kept as the error information.
    try {
        errorInfo_.clear();
        f();
        return kSOk;
    } catch (const std::exception& e) {
        errorInfo_ = e.what();
    } catch (...) {
        errorInfo_ = "Unknown error";
    }
    return kEFail;
}

HResult TZelviaComm::TranslateWordAll(AutomationObject* WordDoc) {
    return SafeCall([&] { ZelviaCommControl().Translate(kAddinKindWord, WordDoc, 0, false); });
}

HResult TZelviaComm::TranslateWordSel(AutomationObject* WordDoc) {
    return SafeCall([&] { ZelviaCommControl().Translate(kAddinKindWord, WordDoc, 0, true); });
}

HResult TZelviaComm::get_Direction(std::int32_t* Value) {
    // A null pointer is refused before SafeCall, so errorInfo_ keeps the text of an earlier call.
    if (!Value) return kEInvalidArg;
    return SafeCall([&] { *Value = ZelviaCommControl().Direction; });
}

HResult TZelviaComm::put_Direction(std::int32_t Value) {
    return SafeCall([&] { ZelviaCommControl().Direction = Value; });
}

HResult TZelviaComm::SetOptionsWord() {
    return SafeCall([&] { ZelviaCommControl().ShowOptions(kAddinKindWord); });
}

HResult TZelviaComm::StopTranslation() {
    return SafeCall([&] { ZelviaCommControl().StopTranslation(); });
}

// The document is ignored; the options shown depend only on the host kind.
HResult TZelviaComm::SetOptionsIE(AutomationObject*) {
    return SafeCall([&] { ZelviaCommControl().ShowOptions(kAddinKindIE); });
}

HResult TZelviaComm::TranslateIE(AutomationObject* IEDoc, std::int32_t IEDirection) {
    return SafeCall([&] { ZelviaCommControl().Translate(kAddinKindIE, IEDoc, IEDirection, false); });
}

HResult TZelviaComm::TestCom() {
    return SafeCall([&] { ZelviaCommControl().TestCom(); });
}

HResult TZelviaComm::TranslateExcelAll(AutomationObject* ExcelDoc) {
    return SafeCall([&] { ZelviaCommControl().Translate(kAddinKindExcel, ExcelDoc, 0, false); });
}

HResult TZelviaComm::TranslateExcelSel(AutomationObject* ExcelDoc) {
    return SafeCall([&] { ZelviaCommControl().Translate(kAddinKindExcel, ExcelDoc, 0, true); });
}

HResult TZelviaComm::SetOptionsExcel(AutomationObject*) {
    return SafeCall([&] { ZelviaCommControl().ShowOptions(kAddinKindExcel); });
}

// Direction is one dispatch id for both reading and writing: PropertyPut chooses put_Direction
// with args.Number, otherwise the value goes to result. An unknown id leaves the switch and gets
// kDispEMemberNotFound.
HResult TZelviaComm::Invoke(std::int32_t dispId, const DispatchArgs& args, std::int32_t* result) {
    switch (static_cast<ZelviaDispId>(dispId)) {
    case ZelviaDispId::TranslateWordAll: return TranslateWordAll(args.Object);
    case ZelviaDispId::TranslateWordSel: return TranslateWordSel(args.Object);
    case ZelviaDispId::Direction:
        return args.PropertyPut ? put_Direction(args.Number) : get_Direction(result);
    case ZelviaDispId::SetOptionsWord: return SetOptionsWord();
    case ZelviaDispId::StopTranslation: return StopTranslation();
    case ZelviaDispId::SetOptionsIE: return SetOptionsIE(args.Object);
    case ZelviaDispId::TranslateIE: return TranslateIE(args.Object, args.Number);
    case ZelviaDispId::TestCom: return TestCom();
    case ZelviaDispId::TranslateExcelAll: return TranslateExcelAll(args.Object);
    case ZelviaDispId::TranslateExcelSel: return TranslateExcelSel(args.Object);
    case ZelviaDispId::SetOptionsExcel: return SetOptionsExcel(args.Object);
    }
    return kDispEMemberNotFound;
}

// Each put opens, creating if needed, writes one value and closes its key; the first key that
// cannot be opened throws, so the function returns false and Flush is not reached.
bool RegisterZelviaComm(const std::string& libraryPath) {
    try {
        Registry reg(KEY_ALL_ACCESS, RegistryText::Utf8);
        reg.SetRootKey(HKEY_CLASSES_ROOT);
        auto put = [&](const std::string& key, std::string_view name, std::string_view value) {
            if (!reg.OpenKey(key, true)) throw RegistryError("cannot open " + key);
            reg.WriteString(name, value);
            reg.CloseKey();
        };
        put(ClassKey(), "", kZelviaCoclassHelp);
        put(ClassKey() + "\\InprocServer32", "", libraryPath);
        // The in-process server is registered with the Apartment threading model, next to the
        // library path.
        put(ClassKey() + "\\InprocServer32", "ThreadingModel", "Apartment");
        put(ClassKey() + "\\ProgID", "", kZelviaProgId);
        put(ClassKey() + "\\TypeLib", "", kZelviaLibId);
        // The programmatic identifier and the class key point at each other, so either one can be
        // found from the other.
        put(std::string(kZelviaProgId), "", kZelviaCoclassHelp);
        put(std::string(kZelviaProgId) + "\\CLSID", "", kZelviaClsid);
        put(TypeLibKey() + "\\1.0", "", kZelviaLibraryHelp);
        // The type library's version 1.0 entry, language 0, on the linux platform key, points at
        // the same library file.
        put(TypeLibKey() + "\\1.0\\0\\linux", "", libraryPath);
        put(InterfaceKey(), "", "IZelviaComm");
        put(InterfaceKey() + "\\TypeLib", "", kZelviaLibId);
        reg.Flush();
        return true;
    } catch (const std::exception&) {
        ReportCaught("Registering the office add-in's automation class");
        return false;
    }
}

// Removes the four trees that RegisterZelviaComm creates; an error from the store gives false.
bool UnregisterZelviaComm() {
    try {
        Registry reg(KEY_ALL_ACCESS, RegistryText::Utf8);
        reg.SetRootKey(HKEY_CLASSES_ROOT);
        reg.DeleteKey(ClassKey());
        reg.DeleteKey(std::string(kZelviaProgId));
        reg.DeleteKey(TypeLibKey());
        reg.DeleteKey(InterfaceKey());
        reg.Flush();
        return true;
    } catch (const std::exception&) {
        ReportCaught("Removing the office add-in's automation class");
        return false;
    }
}

} // namespace pramik2
