-- wrk script: every request saves a ~50 KB player document under a new player id, so after the run each
-- acknowledged save can be looked for in the data folder.
local threads = {}

function setup(thread)
  thread:set("tid", #threads + 1)
  table.insert(threads, thread)
end

-- A document shaped like the game's: creeps, colours, runes, and owned items with varied figures up to
-- about 50 KB, so it compresses as a real one does rather than as padding would.
local function document_tail()
  math.randomseed(7)
  local parts = {}
  for i = 1, 45 do
    parts[#parts + 1] = string.format(
      '{"id":%d,"rank":%d,"own":true,"is_on_deck":false,"level":%d,"quantity":%d,"sword":null,"shield":null,"boots":null,"accessory":null}',
      i, math.random(1, 9), math.random(1, 400), math.random(0, 60))
  end
  local units = table.concat(parts, ",")
  parts = {}
  for creep = 1, 45 do
    local colours = {}
    for colour = 1, 4 do
      colours[#colours + 1] = string.format('"%d":{"selected":%s,"own":%s}', colour, tostring(colour == 1),
        tostring(math.random() < 0.3))
    end
    parts[#parts + 1] = string.format('"%d":{%s}', creep, table.concat(colours, ","))
  end
  local colors = table.concat(parts, ",")
  parts = {}
  for i = 7001, 7020 do parts[#parts + 1] = string.format('{"id":%d,"created":true,"level":%d}', i, math.random(1, 100)) end
  local runes = table.concat(parts, ",")
  local kinds = {"sword", "shield", "boots", "accessory"}
  local head = '","level":{"level":250,"sublevel":3,"last_sub_level":2},"pvpScore":830,"reborn":{"level":18,"goal":36,"quantity":2,"is_active":false},'
    .. '"dragon_raid":{"high_score":4200},"units":[' .. units .. '],"colors":{' .. colors .. '},"runes":[' .. runes .. '],'
    .. '"options":{"language":"en","bgm":true,"sfx":true},"available_equips":['
  parts = {}
  local size = #head
  while size < 50 * 1024 - 200 do
    local item = string.format('{"id":%d,"level":%d,"equipped":%s,"reforged":%d,"type":"%s"}', math.random(1, 99999),
      math.random(1, 300), tostring(math.random() < 0.1), math.random(0, 12), kinds[math.random(1, 4)])
    parts[#parts + 1] = item
    size = size + #item + 1
  end
  return head .. table.concat(parts, ",") .. ']}}'
end

function init(args)
  counter = 0
  acked = 0
  failed = 0
  tail = document_tail()
end

function request()
  counter = counter + 1
  local id = "bench-" .. tid .. "-" .. counter
  local body = '{"data":{"player_name":"' .. id .. tail
  return wrk.format("POST", "/updateUserInfo?userId=" .. id, {["Content-Type"] = "application/json"}, body)
end

function response(status, headers, body)
  if status == 200 then acked = acked + 1 else failed = failed + 1 end
end

function done(summary, latency, requests)
  local total, bad = 0, 0
  for _, thread in ipairs(threads) do
    total = total + thread:get("acked")
    bad = bad + thread:get("failed")
  end
  io.write(string.format("acknowledged %d\nrefused %d\n", total, bad))
  io.write(string.format("requests/s %.0f\n", summary.requests / (summary.duration / 1e6)))
  io.write(string.format("p50_ms %.2f\np99_ms %.2f\n", latency:percentile(50) / 1000, latency:percentile(99) / 1000))
end
