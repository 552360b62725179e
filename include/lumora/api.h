// What every Lumora header shares.
//
// The headers need C++17 but no other header, not even <windows.h>, and suit Microsoft's and GNU compilers.
// Flat exports are __stdcall under their plain names. Cameras are numbered from 0. Texts are 8-bit, in the
// system's code page. A call that fails, or that is given a camera out of range, has a neutral result:
// no exception leaves the library.
//
// A host's callbacks must not throw. The library cannot see a Microsoft exception, which would pass through
// the export and leave it half done. No callback is called while the library holds a lock of its own.
#pragma once

#ifdef LUMORA_BUILDING
#define LUMORA_CLASS __declspec(dllexport)
#else
#define LUMORA_CLASS __declspec(dllimport)
#endif

#define LUMORA_API extern "C" LUMORA_CLASS
#define LUMORA_CALL __stdcall

// The Windows types that the interface mentions, by their tags.
struct HWND__;               // HWND points to one
struct tagRECT;              // RECT
struct tagBITMAPINFOHEADER;  // BITMAPINFOHEADER
struct _SYSTEMTIME;          // SYSTEMTIME
