// The guarded XML parser (app/XmlNodeTree.h) on the shapes that made the
// toolkit's reader quadratic: one huge text node, one huge attribute value,
// a great many attributes on one element, one long CDATA section, and a
// great many element names. The arguments are the shape and the size in MB
// (1, 2, 4); linear parsing takes at most about twice as long for each
// doubling. The attribute rows are refused as markup longer than
// XML_MAX_MARKUP_BYTES and the names row past XML_MAX_NAMES names, so those
// rows time the refusal. BM_ExpatShape parses the same bytes with bare
// expat and empty handlers in one call: the parser's own share of the time
// and of its growth, with no limit.
#include <benchmark/benchmark.h>
#include <expat.h>

#include <string>
#include <vector>

#include "app/XmlNodeTree.h"

namespace {

enum Shape { kText, kAttributeValue, kManyAttributes, kCdata, kManyNames };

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
    case kManyNames:
        text = "<a>";
        for (int i = 0; text.size() < bytes; ++i)
            text += "<e" + std::to_string(i) + "/>";
        text += "</a>";
        break;
    }
    return text;
}

void BM_XmlShape(benchmark::State& state)
{
    const std::string text = ShapedXml(static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1)) << 20);
    const bool refused = state.range(0) != kText && state.range(0) != kCdata;
    for (auto _ : state) {
        XmlNodeTree tree;
        XmlParseError error;
        if (ParseXmlNodes(text.data(), text.size(), 256, tree, error) == refused)
            state.SkipWithError(refused ? "not refused" : "not parsed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void XMLCALL NoStart(void*, const XML_Char*, const XML_Char**) {}
void XMLCALL NoEnd(void*, const XML_Char*) {}
void XMLCALL NoText(void*, const XML_Char*, int) {}

void BM_ExpatShape(benchmark::State& state)
{
    const std::string text = ShapedXml(static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1)) << 20);
    for (auto _ : state) {
        XML_Parser parser = XML_ParserCreate(nullptr);
        XML_SetElementHandler(parser, NoStart, NoEnd);
        XML_SetCharacterDataHandler(parser, NoText);
        if (XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE) != XML_STATUS_OK)
            state.SkipWithError("not parsed");
        XML_ParserFree(parser);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

const std::vector<std::vector<int64_t>> kShapesAndSizes{{kText, kAttributeValue, kManyAttributes, kCdata, kManyNames}, {1, 2, 4}};

BENCHMARK(BM_XmlShape)->ArgNames({"shape", "MB"})->ArgsProduct(kShapesAndSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpatShape)->ArgNames({"shape", "MB"})->ArgsProduct(kShapesAndSizes)->Unit(benchmark::kMillisecond);

} // namespace
