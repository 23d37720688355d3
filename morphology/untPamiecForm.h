// SPDX-License-Identifier: GPL-3.0-or-later
// untPamiecForm: forms a generator built already, by request.
//
// A text asks for the same forms of its words again and again, and building
// one form builds the word's whole paradigm. A generator whose form depends
// on nothing but the request keeps what it built here and answers a repeated
// request from it. Bounded: when full it is emptied and fills again.
//
// Thread contract: its own mutex covers every member, so any thread may ask.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pramik2 {

class TPamiecForm {
  public:
    // The key of a request: its texts and its numbers, each text led by its
    // length so that no two requests share a key.
    static std::string Key(std::initializer_list<std::string_view> texts, std::initializer_list<int> numbers);

    // The form kept for a key, if any.
    bool Find(const std::string& key, std::string& form) const;
    void Keep(std::string key, const std::string& form);

    static constexpr std::size_t kLimit = 1u << 14;

  private:
    mutable std::mutex mutex_;
    std::unordered_map<std::string, std::string> forms_;
};

} // namespace pramik2
