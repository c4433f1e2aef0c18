// Adding and removing measures at the end of the score's first staff.
#pragma once

// Appends `count` new, empty measures to the first staff of the score root.
// Returns false (and changes nothing) when the score has no staff.
bool AddMeasures(int count);

enum class MeasureRemoval {
    NoStaff,  // the score has no staff: nothing removed
    TooMany,  // more measures asked for than the staff holds: reported, nothing removed
    Declined, // the user chose to keep measures that hold music
    Removed   // the measures are gone
};

// Removes the last `count` measures of the first staff, last first, and
// destroys them. Asking for more than the staff holds shows a message and
// removes nothing; when one of them holds anything, the user is asked once
// whether to go on. Ties from the measures that stay into the removed ones
// are taken apart. Messages go through ShowMessageBox.
MeasureRemoval RemoveMeasures(int count);
