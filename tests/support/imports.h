#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace lumora::test {

struct Import {
    std::string library;
    std::string function;  // "#4" for ordinal 4
    void** slot;
};

/// The import table of a loaded module.
inline std::vector<Import> ImportsOf(HMODULE module) {
    char* base = reinterpret_cast<char*>(module);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;

    std::vector<Import> imports;
    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + table); library->Name; ++library) {
        auto* slot = reinterpret_cast<void**>(base + library->FirstThunk);
        for (auto* name = reinterpret_cast<DWORD*>(base + library->OriginalFirstThunk); *name; ++name) {
            const std::string function = IMAGE_SNAP_BY_ORDINAL(*name)
                                             ? "#" + std::to_string(IMAGE_ORDINAL(*name))
                                             : base + *name + offsetof(IMAGE_IMPORT_BY_NAME, Name);
            imports.push_back({base + library->Name, function, slot++});
        }
    }
    return imports;
}

}  // namespace lumora::test
