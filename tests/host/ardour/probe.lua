-- Sits on either side of the effect in Ardour. It measures what passes, and as the source it plays a tone instead.
ardour { type = "dsp", name = "sonadrift-probe", license = "", author = "", description = "" }

local is_source, rms, not_finite, frames = 1, 2, 3, 4
local energy, bad_samples, frames_passed = 0, 0, 0

function dsp_ioconfig()
    return { { audio_in = 2, audio_out = 2 } }
end

function dsp_params()
    local function port(kind, name) return { type = kind, name = name, min = 0, max = 1e9, default = 0 } end
    return { port("input", "is source"), port("output", "rms"), port("output", "not finite"), port("output", "frames") }
end

function dsp_run(inputs, outputs, block_frames)
    local ports = CtrlPorts:array()
    for channel = 1, 2 do
        local input, output = inputs[channel]:array(), outputs[channel]:array()
        for frame = 1, block_frames do
            local sample = input[frame]
            if ports[is_source] > 0 then
                sample = 0.25 * math.sin((frames_passed + frame) * (0.03 + 0.02 * channel))
            end
            if sample - sample ~= 0 then
                bad_samples, sample = bad_samples + 1, 0
            end
            energy = energy + sample * sample
            output[frame] = sample
        end
    end
    frames_passed = frames_passed + block_frames
    ports[rms] = math.sqrt(energy / (2 * math.max(frames_passed, 1)))
    ports[not_finite], ports[frames] = bad_samples, frames_passed
end
