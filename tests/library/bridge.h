// The data bridge as a host uses it.
#pragma once

#include "library/library_test.h"
#include "portable/tokens.h"

namespace lumora::test {

/// What InitDlg hands out.
inline Tokens SettingsOf(std::string dialogName) {
    int count = -1;
    char** tokens = nullptr;
    CVideoProcessData().InitDlg(dialogName.data(), count, tokens, 0, 0, 0);
    return {count, tokens};
}

inline void ApplyAnswer(std::string dialogName, Tokens answer) {
    CVideoProcessData().QmData_Answer(dialogName.data(), answer.Count(), answer.Array());
}

}  // namespace lumora::test
