/*
 * Runs one ImGui context per window title and turns what it draws into textured quads for the
 * engine's own renderer. Window feeds the pointers in, runs the contents between NewFrame and
 * Render, then copies the draw lists into the shared GuiLayer, where visible labels and buttons
 * are noted as well. The other calls act on whichever context Window made current, so they belong
 * inside its contents. ImGui works in reference pixels with y down; ToScreen converts to screen
 * pixels with y up.
 */
#include "engine/ui/Gui.h"

#include "engine/core/Guard.h"
#include "engine/core/Screen.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/GuiLayer.h"

#include <imgui.h>

#include <cfloat>
#include <cstring>
#include <map>

namespace Dovi::Engine::Gui {
namespace {

const ImVec4 StandOutColor{1, 0.88f, 0.48f, 1};
constexpr int IndicesPerRectangle = 6;

// Asking for the pixels also builds the font atlas, which has to exist before the context's first
// NewFrame.
const Texture& UploadFont() {
    unsigned char* pixels = nullptr;
    Vec2i size(0);
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
    Bitmap bitmap(size.x, size.y);
    std::memcpy(static_cast<void*>(bitmap.Pixels.data()), pixels, bitmap.Pixels.size() * sizeof(Color32));
    return Texture::Create("Gui font", std::move(bitmap));
}

/// Each window is a GUI of its own, begun and finished within one call.
struct Context {
    Context() : State(ImGui::CreateContext()) {
        // CreateContext leaves an already current context in place, so the new one is made current
        // before its settings are touched.
        ImGui::SetCurrentContext(State);
        // Keeps ImGui from saving window settings to a file.
        ImGui::GetIO().IniFilename = nullptr;
        ImGui::GetIO().DisplaySize = {Screen::Reference.x, Screen::Reference.y};

        // Without these the GUI is all upright rectangles, which the game's own renderer can draw.
        ImGuiStyle& style = ImGui::GetStyle();
        style.AntiAliasedFill = style.AntiAliasedLines = false;
        style.WindowBorderSize = style.ScrollbarRounding = 0;

        // Tight, so that a long list of buttons fits without scrolling.
        style.ItemSpacing = {4, 2};
        style.FramePadding = {4, 2};
        Letters = &UploadFont();
    }
    // The destructor frees State, so a copy would free it twice. The map builds each context in
    // place and needs no copy.
    Context(const Context&) = delete;
    ~Context() { ImGui::DestroyContext(State); }

    ImGuiContext* State;
    const Texture* Letters = nullptr;
    // The frame of the latest Window call, which tells a window shown without a break from one
    // that has just reappeared.
    std::int64_t LastFrame = 0;
};

// A context is made when its title is first asked for, and stays in the map afterwards.
struct Contexts {
    std::map<std::string, Context> ByTitle;
};

// Flipping y swaps the edges, so the bottom edge supplies the minimum. With a reference height of
// 1000 on a screen 2000 high, 100 to 150 from the top becomes 1700 to 1800 from the bottom.
Rect ToScreen(ImVec2 topLeft, ImVec2 bottomRight) {
    const Vec2 scale = Screen::Size() / Screen::Reference;
    return {Vec2(topLeft.x, Screen::Reference.y - bottomRight.y) * scale,
            Vec2(bottomRight.x, Screen::Reference.y - topLeft.y) * scale};
}

void FeedPointers(bool wasShown) {
    ImGuiIO& io = ImGui::GetIO();
    // ImGui requires a time step above zero.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    // A button held when the window was last shown may have been let go since, so a gap in showing
    // clears it.
    io.MouseDown[0] &= wasShown;
    // All pointers share ImGui's one mouse, so the last in the list decides its position. With
    // none, the position and button carry over from the frame before.
    for (const PointerInput& pointer : Input::Pointers()) {
        const Vec2 at = pointer.Position / Screen::Size() * Screen::Reference;
        io.MousePos = {at.x, Screen::Reference.y - at.y};
        if (pointer.Phase != PointerPhase::Move)
            io.MouseDown[0] = pointer.Phase == PointerPhase::Down;
        // Lifted over nothing, so that it presses nothing.
        if (pointer.Phase == PointerPhase::Cancel)
            io.MousePos = {-FLT_MAX, -FLT_MAX};
    }
}

void Draw(const ImDrawList& list, const Texture& letters) {
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const Rect clip = ToScreen({command.ClipRect.x, command.ClipRect.y}, {command.ClipRect.z, command.ClipRect.w});
        for (unsigned i = 0; i + IndicesPerRectangle <= command.ElemCount; i += IndicesPerRectangle) {
            // ImGui lists a rectangle's corners clockwise from the top left, as triangles 0 1 2
            // and 0 2 3. The first and third indices are therefore opposite corners, enough to
            // rebuild it.
            const ImDrawVert& first = list.VtxBuffer[list.IdxBuffer[int(command.IdxOffset + i)]];
            const ImDrawVert& opposite = list.VtxBuffer[list.IdxBuffer[int(command.IdxOffset + i + 2)]];
            const Vec2i from = Vec2(first.uv.x, first.uv.y) * Vec2(letters.Size());
            // Solid fills give every corner the same texture coordinate, a white spot in the
            // atlas. Their size comes out as 0 and is raised to one pixel.
            const Vec2i size = glm::max(Vec2i(Vec2(opposite.uv.x, opposite.uv.y) * Vec2(letters.Size())) - from, 1);
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(first.col);
            // A rectangle is kept or dropped whole, by its centre; nothing is cut at the clip
            // edge.
            if (const Rect target = ToScreen(first.pos, opposite.pos); clip.Contains(target.Center()))
                Shared<GuiLayer>().Picture.Add({&letters,
                                                {from.x, from.y, size.x, size.y},
                                                target,
                                                Color(color.x, color.y, color.z, color.w).ToBytes()});
        }
    }
}

// Reads ImGui's last item, so it must directly follow the call that made it. Items scrolled out of
// view are not noted.
void NoteItem(std::string_view label, bool isButton) {
    if (ImGui::IsItemVisible())
        Shared<GuiLayer>().Items.push_back(
            {std::string(label), ToScreen(ImGui::GetItemRectMin(), ImGui::GetItemRectMax()), isButton});
}

} // namespace

void Window(const std::string& title, Rect area, const std::function<void()>& contents) {
    Context& context = Shared<Contexts>().ByTitle[title];
    ImGui::SetCurrentContext(context.State);
    // If the last call was in frame 41, frame 42 counts as shown before and frame 43 does not. The
    // exchange stores the current frame in the same step.
    FeedPointers(std::exchange(context.LastFrame, Time::FrameCount()) == Time::FrameCount() - 1);
    Shared<GuiLayer>().Windows.push_back(ToScreen({area.Min.x, area.Min.y}, {area.Max.x, area.Max.y}));

    ImGui::NewFrame();
    ImGui::SetNextWindowPos({area.Min.x, area.Min.y});
    ImGui::SetNextWindowSize({area.Width(), area.Height()});
    ImGui::Begin(title.c_str(), nullptr,
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
    // Right after Begin, the last item is the title bar.
    NoteItem(title, false);
    Guard(contents);
    ImGui::End();
    ImGui::Render();

    const ImDrawData& drawn = *ImGui::GetDrawData();
    for (int i = 0; i < drawn.CmdListsCount; ++i)
        Draw(*drawn.CmdLists[i], *context.Letters);
}

void Label(std::string_view text) {
    constexpr std::string_view Open = "<b>", Close = "</b>";
    // The tags cannot overlap, so a match has at least seven characters and the length below
    // cannot go under zero.
    const bool standsOut = text.starts_with(Open) && text.ends_with(Close);
    if (standsOut)
        text = text.substr(Open.size(), text.size() - Open.size() - Close.size());
    // The explicit length is needed because a string_view need not end in a null, and the fixed
    // format keeps percent signs in the text literal.
    ImGui::TextColored(standsOut ? StandOutColor : ImGui::GetStyleColorVec4(ImGuiCol_Text), "%.*s", int(text.size()),
                       text.data());
    NoteItem(text, false);
}

// ImGui also identifies a button by its label, so labels within a window should differ.
bool Button(const std::string& label) {
    const bool pressed = ImGui::Button(label.c_str());
    NoteItem(label, true);
    return pressed;
}

void SameLine() {
    ImGui::SameLine();
}
void Space(float height) {
    ImGui::Dummy({0, height});
}

} // namespace Dovi::Engine::Gui
