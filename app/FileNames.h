// File names are bytes to the system and text to the program. A name that
// is not valid UTF-8 (written on a system with another encoding, say) is
// still opened: the toolkit's file-name conversion is set to keep every
// byte, turning each byte outside UTF-8 into a private-use character and
// back into the same byte when the file is opened. Such a name is shown
// with those bytes escaped (\xFF).
//
// The one cost: a name holding the private-use characters U+F780..U+F7FF
// themselves is written back as the bytes they stand for.
#pragma once

#include <string>

#include <wx/string.h>

// Sets the toolkit's file-name conversion (wxConvFileName) to keep every
// byte. Called once the toolkit is initialised, before any name is read.
void KeepFileNameBytes();

// A file name from the bytes the system gives (a command-line argument).
wxString FileNameFromBytes(const char* bytes);

// Bytes as the user reads them: valid UTF-8 as it is, every other byte as
// \xNN.
std::string ShownBytes(const char* bytes);

// The name of a file as the user reads it (ShownBytes of its bytes).
wxString ShownFileName(const wxString& name);

// Whether the two names lead to the same file: the same file of the same
// file system when both exist (through links too), else the same absolute
// path once normalised.
bool IsSameFile(const wxString& first, const wxString& second);
