/*
 * Splits a text at white space and passes the words to the data bridge as writable C strings.
 */
#include "answer.h"

#include <iterator>
#include <sstream>
#include <vector>

#include "lumora/lumora.h"

namespace host {

void Answer(std::string dialogName, const std::string& words) {
    std::istringstream stream(words);
    std::vector<std::string> texts(std::istream_iterator<std::string>(stream), {});
    std::vector<char*> tokens;
    // The pointers lead into `texts`, which must not change from here on.
    for (std::string& text : texts) tokens.push_back(text.data());
    CVideoProcessData().QmData_Answer(dialogName.data(), tokens.size(), tokens.data());
}

}  // namespace host
