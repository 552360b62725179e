#include "formats/digest.h"
#include "fuzz/fuzz.h"

namespace lumora::test {

void Fuzz(Input& input) {
    const uint32_t counter = input.Int();
    const std::string user = input.ConsumeRandomLengthString(32);
    const std::string password = input.ConsumeRandomLengthString(32);
    const auto header = BuildDigestAuthorization(input.ConsumeRemainingBytesAsString(),
                                                 {"GET", "/", user, password}, {}, counter);
    Require(!header || header->find_first_of({'\r', '\n', '\0'}) == header->npos, "the header is one line");
}

}  // namespace lumora::test
