#pragma once
// The archive handed to CDocument::Serialize: it only says in which direction it works.

enum class ArchiveMode { Store, Load };

class CArchive {
public:
    explicit CArchive(ArchiveMode mode) : m_mode(mode) {}

    bool IsStoring() const { return m_mode == ArchiveMode::Store; }

private:
    ArchiveMode m_mode;
};
