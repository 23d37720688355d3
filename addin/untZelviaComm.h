// SPDX-License-Identifier: GPL-3.0-or-later
// The automation object: holds no state of its own and forwards every
// member to the one controller, so all objects of all hosts in a process
// share one engine, one settings object and one set of dictionaries.
#pragma once

#include "platform/AutomationInterface.h"

#include <atomic>
#include <string>

namespace pramik2 {

class TZelviaComm final : public IZelviaComm {
  public:
    TZelviaComm();
    ~TZelviaComm();

    std::uint32_t AddRef() override;
    std::uint32_t Release() override;

    HResult TranslateWordAll(AutomationObject* WordDoc) override;
    HResult TranslateWordSel(AutomationObject* WordDoc) override;
    HResult get_Direction(std::int32_t* Value) override;
    HResult put_Direction(std::int32_t Value) override;
    HResult SetOptionsWord() override;
    HResult StopTranslation() override;
    HResult SetOptionsIE(AutomationObject* IEDoc) override;
    HResult TranslateIE(AutomationObject* IEDoc, std::int32_t IEDirection) override;
    HResult TestCom() override;
    HResult TranslateExcelAll(AutomationObject* ExcelDoc) override;
    HResult TranslateExcelSel(AutomationObject* ExcelDoc) override;
    HResult SetOptionsExcel(AutomationObject* ExcelDoc) override;
    HResult Invoke(std::int32_t dispId, const DispatchArgs& args, std::int32_t* result) override;
    std::string ErrorInfo() const override { return errorInfo_; }

    // Objects alive in the process.
    static int LiveObjects();

  private:
    template <class F> HResult SafeCall(F&& f);

    std::atomic<std::uint32_t> references_{1};
    std::string errorInfo_;
};

// The registry entries of the class, its programmatic identifier and its
// type library, pointing at the library file libraryPath; and their removal.
// False when the registry store could not be written.
bool RegisterZelviaComm(const std::string& libraryPath);
bool UnregisterZelviaComm();

} // namespace pramik2
