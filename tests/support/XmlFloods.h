// Hostile XML for the loader's tests: runs of numbered attributes and of
// elements with names of their own.
#pragma once

#include <string>

// ` a<first>="1" a<first+1>="1" ...`, `count` attributes.
inline std::string NumberedAttributes(int first, int count)
{
    std::string text;
    for (int i = first; i < first + count; ++i)
        text += " a" + std::to_string(i) + "=\"1\"";
    return text;
}

// `<e0/><e1/>...`, `count` empty elements, each with a name of its own.
inline std::string NumberedElements(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "<e" + std::to_string(i) + "/>";
    return text;
}
