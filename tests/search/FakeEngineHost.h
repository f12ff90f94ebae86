#pragma once
// Stands in for the program's host while it lives: records every outcome the engine posts and
// every error text it would show, and puts back the host it found.

#include "search/described/EngineHost.h"

#include <string>
#include <vector>

class FakeEngineHost final : public EngineHost {
public:
    FakeEngineHost() : m_previous(SetEngineHost(this)) {}
    ~FakeEngineHost() override { SetEngineHost(m_previous); }
    FakeEngineHost(const FakeEngineHost&) = delete;
    FakeEngineHost& operator=(const FakeEngineHost&) = delete;

    void PostOutcome(SearchOutcome outcome) override { posted.push_back(outcome); }
    void ShowError(std::string_view text) override { errors.emplace_back(text); }

    std::vector<SearchOutcome> posted;
    std::vector<std::string> errors;

private:
    EngineHost* m_previous;
};
