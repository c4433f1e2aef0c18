// The guarded XML loader (app/XmlTree.h) on the shapes that made the
// toolkit's reader quadratic: one huge text node, one huge attribute value,
// a great many attributes on one element, one long CDATA section. The
// arguments are the shape and the size in MB (1, 2, 4); linear parsing
// takes at most about twice as long for each doubling.
#include <benchmark/benchmark.h>

#include <string>

#include "app/XmlTree.h"

namespace {

enum Shape { kText, kAttributeValue, kManyAttributes, kCdata };

// About `bytes` bytes of XML of the given shape.
std::string ShapedXml(int shape, std::size_t bytes)
{
    std::string text;
    text.reserve(bytes + 64);
    switch (shape) {
    case kText: text = "<a>" + std::string(bytes, 'x') + "</a>"; break;
    case kAttributeValue: text = "<a v=\"" + std::string(bytes, 'x') + "\"/>"; break;
    case kManyAttributes:
        text = "<a";
        for (int i = 0; text.size() < bytes; ++i)
            text += " a" + std::to_string(i) + "=\"1\"";
        text += "/>";
        break;
    case kCdata: text = "<a><![CDATA[" + std::string(bytes, 'x') + "]]></a>"; break;
    }
    return text;
}

void BM_XmlShape(benchmark::State& state)
{
    const std::string text = ShapedXml(static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1)) << 20);
    for (auto _ : state) {
        XmlDocument document;
        XmlParseError error;
        if (!ParseXml(text.data(), text.size(), 256, document, error))
            state.SkipWithError("not parsed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

BENCHMARK(BM_XmlShape)
    ->ArgNames({"shape", "MB"})
    ->ArgsProduct({{kText, kAttributeValue, kManyAttributes, kCdata}, {1, 2, 4}})
    ->Unit(benchmark::kMillisecond);

} // namespace
