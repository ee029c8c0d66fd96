// ComponentHandler: notes what a plug-in reports to its host, in order.
#pragma once

#include "platform/vst3/Controller.h"
#include "platform/vst3/Object.h"

#include <functional>
#include <mutex>
#include <vector>

namespace sonadrift::host {

struct Report {
    enum Kind { beginEdit, performEdit, endEdit, restart, programListChange };

    bool operator==(const Report&) const = default;

    Kind kind;
    std::uint32_t id; // Of the parameter; for a restart, the flags; for a list of programs, the list.
    double value = 0; // For a list of programs, the program that changed.
};

// [any thread] Some hosts' handlers have no IUnitHandler, and one made without it answers as theirs do.
class ComponentHandler final : public vst3::Object<vst3::IComponentHandler, vst3::IUnitHandler> {
    using Base = vst3::Object<vst3::IComponentHandler, vst3::IUnitHandler>;

public:
    explicit ComponentHandler(bool offersUnits = true) : offersUnits(offersUnits) {}

    std::vector<Report> takeReports() {
        const std::scoped_lock lock(mutex);
        return std::exchange(reports, {});
    }

    // Called on the reporting thread with each report once it is noted, to act as a host does when it hears of it. Set
    // it while no other thread reports.
    void whenReported(std::function<void(const Report&)> action) { reacting = std::move(action); }

    vst3::Result queryInterface(const vst3::FUID* id, void** object) override {
        if (!offersUnits && id && object && *id == vst3::IUnitHandler::iid) {
            *object = nullptr;
            return vst3::Result::noInterface;
        }
        return Base::queryInterface(id, object);
    }

    vst3::Result beginEdit(vst3::ParamID id) override { return note({Report::beginEdit, id}); }
    vst3::Result performEdit(vst3::ParamID id, double value) override { return note({Report::performEdit, id, value}); }
    vst3::Result endEdit(vst3::ParamID id) override { return note({Report::endEdit, id}); }
    vst3::Result restartComponent(std::int32_t flags) override {
        return note({Report::restart, static_cast<std::uint32_t>(flags)});
    }

    vst3::Result notifyUnitSelection(std::int32_t /*unit*/) override { return vst3::Result::ok; }
    vst3::Result notifyProgramListChange(std::int32_t list, std::int32_t program) override {
        return note({Report::programListChange, static_cast<std::uint32_t>(list), static_cast<double>(program)});
    }

private:
    vst3::Result note(const Report& report) {
        {
            const std::scoped_lock lock(mutex);
            reports.push_back(report);
        }
        if (reacting)
            reacting(report);
        return vst3::Result::ok;
    }

    const bool offersUnits;
    std::mutex mutex;
    std::vector<Report> reports;
    std::function<void(const Report&)> reacting;
};

} // namespace sonadrift::host
