// Told when a splitter of the frame window moves (the game frame has none that moves).
#pragma once

class ISplitterSink {
public:
    virtual void OnSplitterMoved(int position) { (void)position; }

protected:
    ~ISplitterSink() = default;
};
