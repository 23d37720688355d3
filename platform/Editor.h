// An edit control as the foundation's text output sees it: the desktop
// translator's editors, the dictionary window's entry display and the plain
// edits of the options. The window layer adapts its widgets to it; tests use
// a recording fake.
//
// Contract: every call acts on the current selection (an empty selection is
// the caret); 8-bit text is passed as bytes and the edit shows it as its own
// font's character set would; wide text is shown as given. A control that is
// not an edit (Kind Other) ignores every change. Main thread only; nothing
// here is owned by the callee.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pramik2 {

enum class EditKind {
    Other,        // not an edit control
    Plain,        // an 8-bit single-line or memo edit
    UnicodePlain, // a Unicode single-line edit
    UnicodeRich,  // a Unicode rich edit
};

// Character attributes of a rich edit's text. Style bits: 1 bold, 2 italic,
// 4 underline, 8 strike-out; colour 0x00BBGGRR.
struct EditTextAttributes {
    static constexpr std::uint8_t Bold = 1;
    static constexpr std::uint8_t Italic = 2;
    static constexpr std::uint8_t Underline = 4;
    static constexpr std::uint8_t StrikeOut = 8;
    std::string Face;
    int Size = 10;
    std::uint8_t Style = 0;
    std::uint32_t Colour = 0;
    int Charset = 1;
    friend bool operator==(const EditTextAttributes&, const EditTextAttributes&) = default;
};

class Editor {
  public:
    virtual ~Editor() = default;
    virtual EditKind Kind() const = 0;
    // The editor document the edit shows: 0 source, 1 target.
    virtual int Tag() const = 0;
    virtual bool ReadOnly() const = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    // Replaces the selection by 8-bit text.
    virtual void ReplaceSelection(std::string_view text) = 0;
    // Replaces the selection by wide text.
    virtual void ReplaceSelectionWide(std::u16string_view text) = 0;
    // Types one byte as a character message under the active keyboard layout.
    virtual void SendChar(unsigned char byte) = 0;
    // Character set of the selection (rich edits; ignored by the others).
    virtual void SetSelectionCharset(int charset) = 0;
    // Vertical offset of the selected characters in twips, positive raises.
    virtual void SetSelectionOffset(int twips) = 0;
    // Attributes of the selection and the edit's default attributes.
    virtual void SetSelectionAttributes(const EditTextAttributes& attributes) = 0;
    virtual EditTextAttributes DefaultAttributes() const = 0;
    virtual std::uint32_t BackgroundColour() const = 0;
    // Adds a line at the end of the text (the caret follows it).
    virtual void AppendLine(std::string_view text) = 0;
    // The keyboard layout active for the edit's thread, and activating one
    // (a handle from the keyboard service; 0 does nothing).
    virtual std::uintptr_t ActiveKeyboardLayout() const = 0;
    virtual void ActivateKeyboardLayout(std::uintptr_t layout) = 0;
};

} // namespace pramik2
