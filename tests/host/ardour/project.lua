-- One step of the check, run inside Ardour. Lines that start with "say" are for the user; "passed" ends a good run.
local folder, class_id, step = arg[1], arg[2], arg[3]
local api, rate_hz = ARDOUR.LuaAPI, 48000
local project, values_file = folder .. "/project", folder .. "/values"
local is_source, rms, not_finite, frames = 0, 1, 2, 3 -- The probe's ports.

local function say(...) print("say " .. string.format(...)) end
local function need(holds, ...) if not holds then error(string.format(...), 0) end end
local function get(processor, index) return (api.get_processor_param(processor, index)) end
local function level_db(probe) return 20 * math.log(math.max(get(probe, rms), 1e-10), 10) end

-- Ardour leaves out "Program", and "Pitch Bend", which is no setting to automate; it deals in plain values.
local function parameters_of(effect)
    local plugin, list = effect:to_insert():plugin(0), {}
    for index = 0, plugin:parameter_count() - 1 do
        local _, answer = plugin:get_parameter_descriptor(index, ARDOUR.ParameterDescriptor())
        list[#list + 1] = { index = index, name = plugin:parameter_label(index), value = get(effect, index),
                            lower = answer[2].lower, upper = answer[2].upper }
    end
    need(#list == 135, "%d parameters", #list)
    return list
end

local function play(probe, seconds)
    local goal = get(probe, frames) + seconds * rate_hz
    for _ = 1, 600 do
        if get(probe, frames) >= goal then break end
        sleep(0.05)
    end
    need(get(probe, frames) >= goal, "the audio engine has stalled")
    need(get(probe, not_finite) == 0, "%.0f samples are not finite", get(probe, not_finite))
end

local function build_track()
    need(create_session(project, "project", rate_hz), "cannot create a project")
    local track = Session:new_audio_track(2, 2, nil, 1, "check", ARDOUR.PresentationInfo.max_order,
                                          ARDOUR.TrackMode.Normal, true):front()
    local source, probe = api.new_luaproc(Session, "sonadrift-probe"), api.new_luaproc(Session, "sonadrift-probe")
    local effect = api.new_plugin(Session, class_id, ARDOUR.PluginType.VST3, "")
    need(not effect:isnil(), "cannot make an instance")
    for position, processor in ipairs { source, effect, probe } do
        need(track:add_processor_by_index(processor, position - 1, nil, true) == 0, "cannot add %s", processor:name())
    end
    api.set_processor_param(source, is_source, 1)
    return source, effect, probe
end

-- To the far end of its range, which is a value that even a stepped parameter can hold exactly.
local function move_every_parameter(effect)
    for _, each in ipairs(parameters_of(effect)) do
        if each.name ~= "Bypass" then
            local far_end = each.value - each.lower < each.upper - each.value and each.upper or each.lower
            need(api.set_processor_param(effect, each.index, far_end), "cannot set %s", each.name)
        end
    end
end

local function write_values(effect)
    local file = io.open(values_file, "w")
    for _, each in ipairs(parameters_of(effect)) do file:write(string.format("%.9g\n", each.value)) end
    file:close()
    need(Session:save_state("", false, false, false, false, false) == 0, "cannot save the project")
end

-- Untouched, so that what Ardour shows is what the effect told it when it was put on the track.
local function insert()
    local _, effect, probe = build_track()
    Session:request_roll(ARDOUR.TransportRequestSource.TRS_UI)
    play(probe, 1)
    write_values(effect)
end

local function create()
    local source, effect, probe = build_track()
    Session:request_roll(ARDOUR.TransportRequestSource.TRS_UI)
    play(probe, 3)
    need(effect:signal_latency() == 288, "the latency is %d samples", effect:signal_latency())
    need(math.abs(level_db(probe) - level_db(source)) < 3, "the output is at %.1f dB", level_db(probe))
    say("%s plays a tone of %.1f dB at %.1f dB", effect:name(), level_db(source), level_db(probe))

    move_every_parameter(effect)
    play(probe, 1)
    write_values(effect)
end

local function reload()
    need(load_session(project, "project"), "cannot load the project")
    local track = Session:route_by_name("check")
    local effect, probe = track:nth_plugin(1), track:nth_plugin(2)
    need(not probe:isnil(), "the effect is missing from the track")
    play(probe, 1)

    local next_line, list, lost = io.lines(values_file), parameters_of(effect), {}
    for _, each in ipairs(list) do
        local saved = tonumber(next_line())
        if not (math.abs(each.value - saved) <= 1e-5 * (each.upper - each.lower)) then
            lost[#lost + 1] = string.format("%s was %g and came back as %g", each.name, saved, each.value)
        end
    end
    need(#lost == 0, "%d of %d values did not come back; %s", #lost, #list, table.concat(lost, "; "))
    say("%s: all %d values came back", step, #list)
end

local steps = { create = create, insert = insert }
local succeeded, reason = pcall(steps[step] or reload)
if Session then close_session() end
print(succeeded and "passed" or reason)
