local Screens = require("UI.Screens")
local UI = Engine.UI

-- A distance-field text with a helper beside it.
local function helped(class, text, width, height)
    local label = Screens.add(Screens.canvas(), SdfText.Text, 0, 0, width or 200, height or 40)
    label.text = text or ""
    return label.gameObject:AddComponent(class), label
end

-- What the text shows after each of `count` frames.
local function shownEach(label, count)
    local shown = {}
    for i = 1, count do
        waitFrames()
        shown[i] = label.text
    end
    return table.concat(shown, "|")
end

case("a typewriter reveals a character an interval, drops the overshoot and calls back once", function()
    local typewriter, label = helped(TypewriterEffect, "ab中<b>")
    near(typewriter.charsPerSecond, 0.2)
    local finished = 0
    typewriter:AddFinishCallback(function() finished = finished + 1 end)
    -- Frames of 0.02 s: three of them pass 0.05 s, and the extra 0.01 s is not kept.
    typewriter.charsPerSecond = 0.05
    typewriter:Init()
    equal(label.text, "")
    equal(shownEach(label, 18), "||a|a|a|ab|ab|ab|ab中|ab中|ab中|ab中<|ab中<|ab中<|ab中<b|ab中<b|ab中<b|ab中<b>")
    equal(finished, 1)

    -- Played again from the start; finished at once on demand.
    typewriter:StartEffect()
    equal(shownEach(label, 3), "ab中<b>|ab中<b>|a")
    typewriter:FinishEffect()
    equal(label.text, "ab中<b>")
    equal(finished, 2)

    -- An interval of nothing is a character a frame; a pair of surrogates is one character.
    label.text, typewriter.charsPerSecond = "x😀y", 0
    typewriter:Init()
    near(typewriter.charsPerSecond, 0.001)
    equal(shownEach(label, 3), "x|x😀|x😀y")
    equal(finished, 3)
    -- Bytes that are no UTF-8 are a character each.
    label.text = "a\xff\xed\xa0\x80b"
    typewriter:Init()
    waitFrames(6)
    equal(label.text, "a\xff\xed\xa0\x80b")
    equal(finished, 4)
end)

case("a typewriter of an empty text finishes at once, and one never started fails once", function()
    local typewriter, label = helped(TypewriterEffect, "")
    local finished = 0
    typewriter:AddFinishCallback(function() finished = finished + 1 end)
    typewriter:Init()
    equal(finished, 1)
    equal(shownEach(label, 2), "|")
    equal(finished, 1)

    local unstarted = helped(TypewriterEffect, "abc")
    raises("", unstarted.FinishEffect, unstarted)
    Test.ExpectError("", 1)
    unstarted:StartEffect()
    waitFrames(3)
    -- Taking no callback clears it.
    typewriter:AddFinishCallback()
    typewriter:Init()
    equal(finished, 1)
end)

case("a text switch shows the first text at once and then fades each in and out", function()
    local switch, label = helped(UIExpand.TextSwitch, "", 200, 40)
    label.color = Color(1, 0, 0, 0.3)
    switch.text = label
    switch:StartSwitchText("A", "B")
    equal(switch.duration, 5)
    equal(switch.changeTime, 1)
    equal(switch.fullColor, Color(1, 0, 0, 1))
    equal(switch.emptyColor, Color(1, 0, 0, 0))
    assert(switch.isFirst)
    equal(label.text, "A")
    -- The first phase runs 1 to 5 over 4 s: opaque, then fading over its last second.
    waitFrames()
    near(label.color.a, 1, 1e-4)
    waitFrames(174) -- 3.5 s
    near(label.color.a, 0.5, 0.02)
    waitFrames(27)
    equal(label.text, "B")
    assert(not switch.isFirst)
    -- The second runs 0 to 5: half faded in after half a second, opaque in the middle.
    waitFrames(24)
    near(label.color.a, 0.5, 0.03)
    waitFrames(100)
    near(label.color.a, 1, 1e-4)
    waitFrames(126)
    equal(label.text, "A")

    -- Without fades it only swaps; starting over drops the running phase.
    switch:StartSwitchText("C", "D", 0.5, 0)
    waitFrames(10)
    equal(label.text, "C")
    near(label.color.a, 1, 1e-4)
    waitFrames(16)
    equal(label.text, "D")
    near(label.color.a, 1, 1e-4)
    -- Phases of no time swap once a frame, and never within one.
    switch:StartSwitchText("E", "F", 0, 0)
    equal(shownEach(label, 3), "F|E|F")
    -- Its end ends the alternation.
    Engine.Object.Destroy(switch)
    waitFrames()
    local last = label.text
    waitFrames(30)
    equal(label.text, last)
end)

case("a width range clamps the text's width and zeroes the height", function()
    local range, label = helped(UIExpand.TextWidthRange, "", 10, 40)
    range.minWidth, range.maxWidth = 100, 300
    label.fontSize = 20
    local function widthFor(text)
        range.text = text
        return label.rectTransform.sizeDelta
    end
    local short, long = "abc", ("abcdefghij"):rep(4)
    label.text = short
    assert(label.preferredWidth < 100)
    equal(widthFor(short), Vector2(100, 0))
    label.text = long
    assert(label.preferredWidth > 300)
    equal(widthFor(long), Vector2(300, 0))
    local middle = "abcdefghijklmno"
    label.text = middle
    local wanted = label.preferredWidth
    assert(wanted > 100 and wanted < 300)
    equal(widthFor(middle), Vector2(wanted, 0))
    equal(range.text, nil)
end)

case("a text fit steps its font down until the text is no taller than its rectangle", function()
    local text = Screens.add(Screens.canvas(), UI.Text, 0, 0, 200, 40)
    text.text, text.bestFitMinSize, text.bestFitMaxSize = "一二三四五六七八九十一二三四五六七八九十", 10, 30
    local fit = text.gameObject:AddComponent(UIExpand.TextFit)
    fit:ResizeText()
    local size = text.fontSize
    assert(size > 10 and size < 30, size)
    assert(text.preferredHeight <= 40)
    text.fontSize = size + 1
    assert(text.preferredHeight > 40)
    -- Nothing fits: the smallest stays.
    text.text = ("一二三四五六七八九十"):rep(20)
    fit:ResizeText()
    equal(text.fontSize, 10)
    -- Without a text, nothing.
    Screens.add(Screens.canvas(), UI.Image, 0, 0, 10, 10).gameObject:AddComponent(UIExpand.TextFit):ResizeText()
end)

case("a shrink text lays out at the largest size that shows every character", function()
    local text = Screens.add(Screens.canvas(), UIExpand.ShrinkText, 0, 0, 200, 50)
    text.text = "一二三四五六七八九十一二三四五六七八九十"
    text.bestFit, text.bestFitMinSize, text.bestFitMaxSize = true, 10, 40
    waitFrames()
    local lines, shown = text.VisibleLines, text.rectTransform
    assert(lines >= 1)
    -- A plain text of the same at each size: the largest that shows all of it.
    local probe = Screens.add(Screens.canvas(), UI.Text, 0, 0, 200, 50)
    probe.text = text.text
    local fits
    for size = 40, 10, -1 do
        probe.fontSize = size
        if probe.visibleCount == 20 then fits = size break end
    end
    assert(fits and fits < 40 and fits > 10, fits)
    probe.fontSize = fits
    equal(text.VisibleLines, probe.lineCount)
    raises("", function() text.VisibleLines = 3 end)

    -- Best fit off: laid out once at its own size, cut to what fits.
    text.bestFit, text.fontSize = false, 40
    waitFrames()
    probe.fontSize = 40
    equal(text.VisibleLines, probe.lineCount)
end)
