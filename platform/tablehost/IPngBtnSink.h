// Told when a picture button of the frame window is clicked.
#pragma once

class IPngBtnSink {
public:
    virtual void OnPngButtonClicked(int id) { (void)id; }

protected:
    ~IPngBtnSink() = default;
};
