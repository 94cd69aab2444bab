#pragma once
// The word filter, held by value in cGlobal. So far what the patch scene asks of it: init
// re-reads the word list (the list itself comes with the filter's own work); the order of the
// call can be read back.
class cBadFilter {
public:
    void init();
    int getInitStamp() const { return m_initStamp; }

private:
    int m_initStamp = 0;
};
