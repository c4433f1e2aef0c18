// MusicXML import and export against the bare XML library on the same
// files: BM_Import (construct the importer, which parses and counts the
// parts, SetPart, Import into an emptied score) against BM_XmlLoad
// (wxXmlDocument::Load), and BM_Export (build and write the file) against
// BM_XmlSave (wxXmlDocument::Save of the same document). The argument is
// the number of notes; the files are generated on first use.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include <wx/xml/xml.h>

#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/ScoreCodes.h"
#include "model/ScoreDeleter.h"
#include "model/StaffScoreElement.h"
#include "model/TieScoreElement.h"
#include "model/TupletScoreElement.h"
#include "musicxml/MusicXMLExporter.h"
#include "musicxml/MusicXMLImporter.h"
#include "tests/model/ModelBuilders.h"

namespace {

NoteScoreElement* Note(int index, int type, bool inTuplet = false)
{
    auto* note = new NoteScoreElement();
    note->SetStep("CDEFGAB"[index % 7]);
    note->SetOctave(4 + index % 2);
    note->SetType(type);
    note->SetDuration(DurationOf(type, inTuplet));
    note->SetStem(index % 2 ? STEM_DOWN : STEM_UP);
    return note;
}

// Fills one 4/4 measure of a repeating pattern of four; returns the notes
// added (chord notes one by one).
int FillMeasure(MeasureScoreElement* measure, int pattern, int& index)
{
    switch (pattern % 4) {
    case 0:
        for (int i = 0; i < 4; ++i)
            measure->Add(Note(index++, DURATION_QUARTER));
        return 4;
    case 1: {
        auto* chord = new ChordScoreElement();
        for (int i = 0; i < 3; ++i)
            chord->Add(Note(index++, DURATION_HALF));
        measure->Add(chord);
        measure->Add(Note(index++, DURATION_HALF));
        return 4;
    }
    case 2: {
        auto* tuplet = new TupletScoreElement();
        for (int i = 0; i < 3; ++i)
            tuplet->Add(Note(index++, DURATION_EIGHTH, true));
        measure->Add(tuplet);
        NoteScoreElement* dotted = Note(index++, DURATION_QUARTER);
        dotted->Add(new DotScoreElement());
        measure->Add(dotted);
        measure->Add(Note(index++, DURATION_EIGHTH));
        NoteScoreElement* sharp = Note(index++, DURATION_QUARTER);
        auto* accident = new NoteAccidentScoreElement();
        accident->SetAccident(ACCIDENTAL_SHARP);
        sharp->Add(accident);
        measure->Add(sharp);
        return 6;
    }
    default: {
        NoteScoreElement* previous = nullptr;
        for (int i = 0; i < 8; ++i) {
            NoteScoreElement* note = Note(i < 2 ? index : index++, DURATION_EIGHTH);
            if (i == 1)
                Tie(previous, note);
            measure->Add(note);
            previous = note;
        }
        return 8;
    }
    }
}

void BuildScore(int notes)
{
    ScoreDeleter().DeleteAll();
    auto* staff = new StaffScoreElement();
    int added = 0;
    int index = 0;
    for (int pattern = 0; added < notes; ++pattern) {
        auto* measure = new MeasureScoreElement();
        if (pattern == 0) {
            measure->Add(new ClefScoreElement());
            measure->Add(new KeyScoreElement());
            measure->Add(new MeterScoreElement());
        }
        added += FillMeasure(measure, pattern, index);
        staff->Add(measure);
    }
    DocumentScoreElement::GetInstance()->Add(staff);
    DocumentScoreElement::GetInstance()->GetMusicInformation();
}

// The file of `notes` notes, written by the exporter once per run.
const std::string& ScoreFile(int notes)
{
    static std::map<int, std::string> files;
    std::string& path = files[notes];
    if (path.empty()) {
        path = "/tmp/orvane-bench-" + std::to_string(notes) + ".xml";
        BuildScore(notes);
        MusicXMLExporter(path).Export();
        ScoreDeleter().DeleteAll();
    }
    return path;
}

void ImportScore(const std::string& path)
{
    MusicXMLImporter importer(path);
    importer.SetPart(1);
    importer.Import();
}

void BM_XmlLoad(benchmark::State& state)
{
    const std::string& path = ScoreFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        wxXmlDocument document;
        benchmark::DoNotOptimize(document.Load(path));
    }
}

void BM_Import(benchmark::State& state)
{
    const std::string& path = ScoreFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        ScoreDeleter().DeleteAll();
        state.ResumeTiming();
        ImportScore(path);
    }
    ScoreDeleter().DeleteAll();
}

void BM_XmlSave(benchmark::State& state)
{
    const std::string& path = ScoreFile(static_cast<int>(state.range(0)));
    wxXmlDocument document;
    document.Load(path);
    const std::string target = path + ".saved";
    for (auto _ : state)
        benchmark::DoNotOptimize(document.Save(target, 2));
}

void BM_Export(benchmark::State& state)
{
    const std::string& path = ScoreFile(static_cast<int>(state.range(0)));
    ScoreDeleter().DeleteAll();
    ImportScore(path);
    const std::string target = path + ".exported";
    for (auto _ : state)
        benchmark::DoNotOptimize(MusicXMLExporter(target).Export());
    ScoreDeleter().DeleteAll();
}

} // namespace

BENCHMARK(BM_XmlLoad)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlSave)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
