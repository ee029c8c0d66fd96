// ComponentHandler: notes what a plug-in reports to its host, in order.
#pragma once

#include "platform/vst3/Controller.h"
#include "platform/vst3/Object.h"

#include <mutex>
#include <vector>

namespace sonadrift::host {

struct Report {
    enum Kind { beginEdit, performEdit, endEdit, restart };

    bool operator==(const Report&) const = default;

    Kind kind;
    std::uint32_t id; // Of the parameter; for a restart, the flags.
    double value = 0;
};

// [any thread]
class ComponentHandler final : public vst3::Object<vst3::IComponentHandler> {
public:
    std::vector<Report> takeReports() {
        const std::scoped_lock lock(mutex);
        return std::exchange(reports, {});
    }

    vst3::Result beginEdit(vst3::ParamID id) override { return note({Report::beginEdit, id}); }
    vst3::Result performEdit(vst3::ParamID id, double value) override { return note({Report::performEdit, id, value}); }
    vst3::Result endEdit(vst3::ParamID id) override { return note({Report::endEdit, id}); }
    vst3::Result restartComponent(std::int32_t flags) override {
        return note({Report::restart, static_cast<std::uint32_t>(flags)});
    }

private:
    vst3::Result note(const Report& report) {
        const std::scoped_lock lock(mutex);
        reports.push_back(report);
        return vst3::Result::ok;
    }

    std::mutex mutex;
    std::vector<Report> reports;
};

} // namespace sonadrift::host
