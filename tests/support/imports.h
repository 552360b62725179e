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

inline const IMAGE_NT_HEADERS& HeadersOf(char* base) {
    return *reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
}

inline DWORD DirectoryOffset(char* base, int directory) {
    return HeadersOf(base).OptionalHeader.DataDirectory[directory].VirtualAddress;
}

/// The names that a loaded module exports.
inline std::vector<std::string> ExportsOf(HMODULE module) {
    char* base = reinterpret_cast<char*>(module);
    const auto* table =
        reinterpret_cast<IMAGE_EXPORT_DIRECTORY*>(base + DirectoryOffset(base, IMAGE_DIRECTORY_ENTRY_EXPORT));
    const auto* offsets = reinterpret_cast<DWORD*>(base + table->AddressOfNames);

    std::vector<std::string> names;
    for (DWORD i = 0; i < table->NumberOfNames; ++i) names.push_back(base + offsets[i]);
    return names;
}

/// The import table of a loaded module.
inline std::vector<Import> ImportsOf(HMODULE module) {
    char* base = reinterpret_cast<char*>(module);
    const DWORD table = DirectoryOffset(base, IMAGE_DIRECTORY_ENTRY_IMPORT);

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
