-- The hook script the scene manager and the lobby call. Each hook is run after its file is
-- read again; these count what passed so that a later script can look, and change nothing.
hookCounts = hookCounts or {}

local function count(name)
    hookCounts[name] = (hookCounts[name] or 0) + 1
end

function BegineReceive(data, id, length) count("BegineReceive") end
function FinishReceive(data, id, length) count("FinishReceive") end
function BeginChangeScene(current, asked) count("BeginChangeScene") end
function BeginEndScene(current, asked) count("BeginEndScene") end
function FinishEndScene(current, asked) count("FinishEndScene") end
function BeginStartScene(previous, asked) count("BeginStartScene") end
function FinishStartScene(previous, asked) count("FinishStartScene") end
function FinishChangeScene(previous, asked) count("FinishChangeScene") end
function FinishLobbyCreate() count("FinishLobbyCreate") end
