// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untZdrobnieniaPl.h"

#include "foundation/Cp1250Lit.h"

namespace pramik2 {

using namespace pramik2::literals;

const std::vector<TZdrobnienieKoncowka>& DiminutiveEndings() {
    static const std::vector<TZdrobnienieKoncowka> rows = {
        {"k", {1, 17, 1, 55, 55}},      {"ka", {30, 2, 30, 1, 32}},    {"ku", {39, 46, 39, 0, 33}},
        {"kowi", {3, 3, 3, 0, 0}},      {"kiem", {5, 5, 5, 0, 0}},     {"ki", {8, 40, 40, 32, 0}},
        {"ków"_cp, {41, 55, 55, 0, 0}}, {"kom", {56, 56, 56, 56, 56}}, {"kami", {12, 12, 12, 12, 12}},
        {"kach", {57, 57, 57, 57, 57}}, {"ce", {1, 1, 1, 33, 0}},      {"kę"_cp, {1, 1, 1, 4, 0}},
        {"ką"_cp, {1, 1, 1, 5, 0}},     {"ko", {1, 1, 1, 7, 18}},
    };
    return rows;
}

const std::vector<std::pair<std::string, std::string>>& IrregularDiminutives() {
    static const std::vector<std::pair<std::string, std::string>> pairs = {
        {"kamyk", "kamień"_cp},          {"promyk", "promień"_cp},
        {"strumyk", "strumień"_cp},      {"rzemyk", "rzemień"_cp},
        {"piosenka", "pieśń"_cp},        {"piosnka", "pieśń"_cp},
        {"teścik"_cp, "test"},           {"słonko"_cp, "słońce"_cp},
        {"słoneczko"_cp, "słońce"_cp},   {"paznokietek", "paznokieć"_cp},
        {"piąstka"_cp, "pięść"_cp},      {"listek", "liść"_cp},
        {"gąska"_cp, "gęś"_cp},          {"wioska", "wieś"_cp},
        {"grzebyk", "grzebień"_cp},      {"miasteczko", "miasto"},
        {"jabłonka"_cp, "jabłoń"_cp},    {"kieszonka", "kieszeń"_cp},
        {"pieniążek"_cp, "pieniądz"_cp}, {"pieniążki"_cp, "pieniądze"_cp},
        {"ździebełko"_cp, "źdźbło"_cp},  {"koniuszek", "koniec"},
        {"serduszko", "serce"},          {"jabłuszko"_cp, "jabłko"_cp},
        {"łabądek"_cp, "łabędź"_cp},     {"różyczka"_cp, "róża"_cp},
        {"siostrzyczka", "siostra"},     {"ojczulek", "ojciec"},
        {"wardzeczka", "warga"},         {"duszyczka", "dusza"},
    };
    return pairs;
}

} // namespace pramik2
