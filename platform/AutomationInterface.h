// SPDX-License-Identifier: GPL-3.0-or-later
// The automation interface of the add-in library, as the hosts see it: the
// members of the dual interface IZelviaComm with their dispatch numbers, the
// identifiers of the library, and the C entry points that the library
// exports (object creation, unloading, self-registration).
//
// Contract:
// - Every member returns a status: 0 success, a negative value a failure
//   (an exception never crosses the interface; its message is kept as the
//   object's error information).
// - Objects are counted by AddRef / Release; the library may be unloaded
//   when Prm2CommCanUnloadNow says so.
// - Host documents travel as AutomationObject pointers (the stand-in for
//   IDispatch); the library never keeps one beyond the call.
#pragma once

#include "platform/AddinHosts.h"
#include "platform/AddinOptionsForm.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pramik2 {

using HResult = std::int32_t;
inline constexpr HResult kSOk = 0;
inline constexpr HResult kSFalse = 1;
inline constexpr HResult kEFail = static_cast<HResult>(0x80004005u);
inline constexpr HResult kEInvalidArg = static_cast<HResult>(0x80070057u);
inline constexpr HResult kDispEMemberNotFound = static_cast<HResult>(0x80020003u);

// Dispatch numbers of the members.
enum class ZelviaDispId : std::int32_t {
    TranslateWordAll = 201,
    TranslateWordSel = 202,
    Direction = 203,
    SetOptionsWord = 204,
    StopTranslation = 205,
    SetOptionsIE = 206,
    TranslateIE = 207,
    TestCom = 208,
    TranslateExcelAll = 209,
    TranslateExcelSel = 210,
    SetOptionsExcel = 211,
};

// Arguments of a late-bound call: the host object and one number, as the
// member takes them.
struct DispatchArgs {
    AutomationObject* Object = nullptr;
    std::int32_t Number = 0;
    bool PropertyPut = false; // Direction: put instead of get
};

inline constexpr std::string_view kZelviaProgId = "Prm2Comm.ZelviaComm";
inline constexpr std::string_view kZelviaClsid = "{6A3F2C71-94D8-4B0E-A1C5-2E7D9B40F318}";
inline constexpr std::string_view kZelviaIid = "{6A3F2C72-94D8-4B0E-A1C5-2E7D9B40F318}";
inline constexpr std::string_view kZelviaLibId = "{6A3F2C70-94D8-4B0E-A1C5-2E7D9B40F318}";
inline constexpr std::string_view kZelviaLibraryHelp = "Pramik2 COM Library";
inline constexpr std::string_view kZelviaInterfaceHelp = "Dispatch interface for ZelviaComm Object";
inline constexpr std::string_view kZelviaCoclassHelp = "ZelviaComm Object";

class PRAMIK2_HOST_INTERFACE IZelviaComm {
  public:
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

    virtual HResult TranslateWordAll(AutomationObject* WordDoc) = 0;
    virtual HResult TranslateWordSel(AutomationObject* WordDoc) = 0;
    virtual HResult get_Direction(std::int32_t* Value) = 0;
    virtual HResult put_Direction(std::int32_t Value) = 0;
    virtual HResult SetOptionsWord() = 0;
    virtual HResult StopTranslation() = 0;
    virtual HResult SetOptionsIE(AutomationObject* IEDoc) = 0;
    virtual HResult TranslateIE(AutomationObject* IEDoc, std::int32_t IEDirection) = 0;
    virtual HResult TestCom() = 0;
    virtual HResult TranslateExcelAll(AutomationObject* ExcelDoc) = 0;
    virtual HResult TranslateExcelSel(AutomationObject* ExcelDoc) = 0;
    virtual HResult SetOptionsExcel(AutomationObject* ExcelDoc) = 0;

    // The late-bound path of scripts: the member of the dispatch number.
    // result receives Direction's value; an unknown number gives
    // kDispEMemberNotFound.
    virtual HResult Invoke(std::int32_t dispId, const DispatchArgs& args, std::int32_t* result) = 0;
    // The message of the last failure of a member, empty when none.
    virtual std::string ErrorInfo() const = 0;

  protected:
    ~IZelviaComm() = default;
};

// What a host built apart from the library (an office extension) serves it
// with; every member may be null. The functions run on the host's thread.
struct AddinHostHooks {
    void* Context = nullptr;
    // Runs the host's pending messages; the wait for a worker calls it on
    // every turn, so the host's windows stay responsive.
    void (*ProcessMessages)(void* context) = nullptr;
    // A wait message without buttons (the start-up, a translation), its
    // progress and its end.
    void (*ShowStatus)(void* context, const char16_t* text, int length) = nullptr;
    void (*SetProgress)(void* context, int position, int maximum) = nullptr;
    void (*HideStatus)(void* context) = nullptr;
    // A message the user is to read (TestCom).
    void (*ShowMessage)(void* context, const char16_t* text, int length) = nullptr;
    // The translator options: the host shows the form modally and edits its
    // values in place; true when the user confirmed. Without it the options
    // members do nothing.
    bool (*EditOptions)(void* context, AddinOptionsForm* form) = nullptr;
};

} // namespace pramik2

// The library's exports (the stand-ins of the class factory and of the
// self-registration entry points).
extern "C" {
// A new object with one reference, or null.
pramik2::IZelviaComm* Prm2CommCreateObject();
// kSOk when no object is alive, else kSFalse.
pramik2::HResult Prm2CommCanUnloadNow();
pramik2::HResult DllRegisterServer();
// The host-interface version the library was built with
// (kAddinHostInterfaceVersion).
int Prm2CommHostInterfaceVersion();
// A new object for a host built with hostInterfaceVersion, served by the
// host's hooks from now on (copied; null keeps the library's own); null when
// the versions differ, as the host's classes would not match the library's.
pramik2::IZelviaComm* Prm2CommCreateHostObject(int hostInterfaceVersion,
                                               const pramik2::AddinHostHooks* hooks);
pramik2::HResult DllUnregisterServer();
}
