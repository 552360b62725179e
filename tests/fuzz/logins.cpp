#include "formats/camera_record.h"
#include "fuzz/fuzz.h"

namespace lumora::test {

void Fuzz(Input& input) {
    Bytes value = input.ConsumeRemainingBytes<uint8_t>();
    Require(Unscramble(value).back() == '\0', "a login is terminated");

    value.resize(sizeof(CameraRecord), 'x');
    const std::string address = AddressOf(*ByteReader(value).Read<CameraRecord>());
    Require(address.size() < sizeof(CameraRecord::address), "an address stays within its field");
}

}  // namespace lumora::test
