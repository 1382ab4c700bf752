#pragma once

// Search, filter and sort wait for the user inside their own event loop;
// this is what they and the event handler share meanwhile.

namespace orv {

struct SearchState {
    // Set while a search, filter or sort waits: dialog actions are dropped.
    bool searchRunning = false;
    // Term entry: set when a push button (FirstButtonId or above) ends the entry.
    bool entryEnded = false;
};

}  // namespace orv
