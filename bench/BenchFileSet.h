// SPDX-License-Identifier: GPL-3.0-or-later
// A made-up dictionary file set of the sizes the shipped set has: about 1.2
// million coded lines for the Russian to Polish direction, and with the other
// direction its main dictionary and word-form index besides. Shared by the
// benchmarks that load whole file sets.
#pragma once

#include "bench/BenchWords.h"
#include "dictionary/untSlownikTekst.h"
#include "dictionary/untTransSlownik.h"
#include "foundation/DictSort.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Text.h"

#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2::bench {

// Writes the files into the program folder and the user's data folder (both
// given with a trailing slash); returns how many lines were written.
inline long long WriteMadeUpFileSet(const std::string& program, const std::string& data,
                                    bool otherDirection) {
    long long lines = 0;
    std::mt19937 rng(1212);
    auto word = [&rng](int i) {
        return bench::RandomLetters(rng, "abvgdeziklmnoprstufhcy", 3, 9) + std::to_string(i);
    };
    auto write = [&](const std::string& path, int count, int codec, int alphabet, const LineKeyFn& key,
                     auto makeLine) {
        std::vector<std::string> plain;
        plain.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) plain.push_back(makeLine(word(i)));
        SortDictionaryLines(plain, alphabet, 0, key);
        std::ofstream out(path, std::ios::binary);
        for (const auto& l : plain) out << EncodeDictionaryLine(l, codec) << "\r\n";
        lines += count;
    };
    const int ru = AlphabetOfLanguage(6);
    const int pl = AlphabetOfLanguage(0);
    auto mainLine = [](const std::string& w) {
        return w + " _##11 " + w + "ek, " + w + "owy; zamek##2 x" + w;
    };
    auto indexKey = [](std::string_view l) { return std::string(l.substr(0, l.find('\\'))); };
    auto catKey = [](std::string_view l) { return std::string(l.substr(0, l.find('='))); };
    auto archiveKey = [](std::string_view l) { return TrimBlanks(l.substr(0, l.find('\x14'))); };
    write(program + "ruspol2.sg", 250000, kCodecMainDictionary, ru, DictionaryLineKey, mainLine);
    write(program + "rus2.so", 700000, kCodecFormIndex, ru, indexKey,
          [](const std::string& w) { return w + "a\\A" + w; });
    write(program + "ruspol2.sp", 110000, kCodecOtherList, ru, DictionaryLineKey, mainLine);
    write(program + "polrus2.sp", 90000, kCodecOtherList, pl, DictionaryLineKey, mainLine);
    write(program + "ruspol2.skl", 15000, kCodecOtherList, ru, DictionaryLineKey,
          [](const std::string& w) { return w + "_" + w + " {gen} na=" + w + " na"; });
    write(program + "ruspol2.skp", 5000, kCodecOtherList, ru, DictionaryLineKey,
          [](const std::string& w) { return w + "_" + w + " {dat}=" + w; });
    write(program + "rus2.skt", 500, kCodecOtherList, ru, catKey,
          [](const std::string& w) { return w + "=a,b,c"; });
    write(program + "pol2.skt", 500, kCodecOtherList, pl, catKey,
          [](const std::string& w) { return w + "=a,b,c"; });
    write(program + "ruspol2.snw", 25000, kCodecOtherList, ru, DictionaryLineKey, mainLine);
    write(program + "rus.str", 2000, kCodecOtherList, ru, DictionaryLineKey,
          [](const std::string& w) { return w + "_" + w; });
    write(data + "ruspol2.szd", 5000, kCodecOtherList, ru, archiveKey,
          [](const std::string& w) { return w + " dom \x14 " + w + " dom"; });
    write(data + "ruspol2.snt", 2000, kCodecOtherList, ru, DictionaryLineKey,
          [](const std::string& w) { return w + " _"; });
    write(data + "ruspol2.su", 2000, kCodecUserDictionary, ru, DictionaryLineKey, mainLine);
    if (otherDirection) {
        write(program + "polrus2.sg", 250000, kCodecMainDictionary, pl, DictionaryLineKey, mainLine);
        write(program + "pol2.so", 700000, kCodecFormIndex, pl, indexKey,
              [](const std::string& w) { return w + "a\\A" + w; });
    }
    return lines;
}

} // namespace pramik2::bench
