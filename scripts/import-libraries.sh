#!/usr/bin/env bash
# From the linker's list of exports, makes in the current folder
#   Lumora.lib      the import library for a Microsoft-built host
#   Lumora.late.o   imports that ask FindLumoraExport(name) on every call, for a program that loads and
#                   unloads the library itself
set -euo pipefail

# The linker lists "Name = Name@8 @1" for a flat export, and "Name = Target @2" or "Name @3" otherwise.
awk 'NR == 1 { print "LIBRARY Lumora.dll\nEXPORTS"; next }
     { print index($3, $1 "@") == 1 ? $3 : $1 }' "$1" >Lumora.def
llvm-dlltool -m i386 -k -d Lumora.def -l Lumora.lib

# ecx carries "this" and has to survive the look-up.
awk -F @ 'NR > 2 && !/^\?/ {
    print ".data; .p2align 2; .globl __imp__" $0 "; __imp__" $0 ": .long 1f; 2: .asciz \"" $1 "\""
    print ".text; 1: push %ecx; push $2b; call _FindLumoraExport; pop %ecx; pop %ecx; jmp *%eax"
}' Lumora.def | i686-w64-mingw32-as -o Lumora.late.o
