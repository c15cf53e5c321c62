// The name of one case of a parameterised test, which names its test and its CTest entry: the case as
// GoogleTest prints it in a failure message (the case's PrintTo), every run of characters a test name
// cannot hold made one '_' ("Eny 0,09 refused" is Eny_0_09_refused). Two cases that come out alike stop
// the test program at its start, as GoogleTest refuses a name given twice.
#pragma once

#include <gtest/gtest.h>

#include <string>

inline std::string CaseName(const std::string& text)
{
    std::string name;
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    if (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

// The name generator of INSTANTIATE_TEST_SUITE_P that names each case as it is printed.
struct PrintedCaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return CaseName(::testing::PrintToString(info.param));
    }
};
