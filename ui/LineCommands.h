// The slur and hairpin commands of Edit › Lines: the items that act on the
// selection and the drag tools that make a selection band and then act on
// it, as the tie tool does.
#pragma once

// Whether `tool` is one of the drag tools (LineSlurTool...).
bool IsLineTool(int tool);
// Runs the item or drag tool `id` on the selection as one step; false when
// `id` is neither or nothing changed.
bool RunLineCommand(int id);
