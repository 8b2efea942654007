/*
 * Shows a dialog template as a modal SDL window drawn with Dear ImGui over OpenGL 2, and returns
 * the id that ended it. runImGuiDialog makes an ImGui context and font, and converts the
 * template's dialog units to pixels from that font. It opens the window hidden, showing it once
 * ImGui is set up, then loops. Each pass routes events to the dialog manager (navigation keys) or
 * to ImGui, and redraws every control from the shared DialogState, until state.endId is nonzero.
 * The drawing functions both paint controls and write presses, selections and focus back into that
 * state. Afterwards everything is torn down and pending events are dropped.
 */
#include <GL/gl.h>
#include <backends/imgui_impl_opengl2.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <unistd.h>

#include <cfloat>
#include <cstdio>

#include "platform/dialog_template.h"
#include "platform/sdl_state.h"

namespace {

// Sans fonts near the dialog's own, if the system has one.
const char* const fontFiles[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

ImFont* loadFont(ImGuiIO& io, int points) {
    // At 96 dots per inch a font of n points is n * 4/3 pixels to the em and
    // about n * 1.6 pixels from ascent to descent, which ImGui's size measures.
    const float pixels = static_cast<float>(points) * 1.6f;
    // The first readable file that ImGui loads wins; when none does, ImGui's built-in font is
    // used.
    for (const char* file : fontFiles) {
        if (access(file, R_OK) == 0) {
            if (ImFont* font = io.Fonts->AddFontFromFileTTF(file, pixels)) {
                return font;
            }
        }
    }
    return io.Fonts->AddFontDefault();
}

struct DialogUnits {
    float x = 1.0f;  // pixels per horizontal dialog unit
    float y = 1.0f;
};

// As Windows measures them: a quarter of the font's average character width
// and an eighth of its height.
DialogUnits measureDialogUnits(const ImFont* font) {
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // The average advance over the 52 letters. For example, FontSize 12.8 with an average of 6 px
    // gives 1.5 px per horizontal unit and 1.6 px per vertical unit, so a control 50 units wide is
    // 75 px.
    const float average = font->CalcTextSizeA(font->FontSize, FLT_MAX, 0.0f, alphabet).x / 52.0f;
    return DialogUnits{average / 4.0f, font->FontSize / 8.0f};
}

void applyStyle() {
    ImGui::StyleColorsLight();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 0.0f;
    style.WindowBorderSize = 0.0f;
    // No padding and square, borderless windows, so a control's pixel position is its template
    // position times the units, measured from the window's corner.
    style.WindowPadding = ImVec2(0.0f, 0.0f);
    style.FrameRounding = 0.0f;
    style.FrameBorderSize = 1.0f;
    style.PopupBorderSize = 1.0f;
    ImVec4* colours = style.Colors;
    colours[ImGuiCol_WindowBg] = ImVec4(0.94f, 0.94f, 0.94f, 1.0f);
    colours[ImGuiCol_Text] = ImVec4(0.0f, 0.0f, 0.0f, 1.0f);
    colours[ImGuiCol_Border] = ImVec4(0.55f, 0.55f, 0.55f, 1.0f);
    colours[ImGuiCol_Button] = ImVec4(0.88f, 0.88f, 0.88f, 1.0f);
    colours[ImGuiCol_ButtonHovered] = ImVec4(0.82f, 0.89f, 0.98f, 1.0f);
    colours[ImGuiCol_ButtonActive] = ImVec4(0.70f, 0.78f, 0.90f, 1.0f);
    colours[ImGuiCol_FrameBg] = ImVec4(1.0f, 1.0f, 1.0f, 1.0f);
    colours[ImGuiCol_FrameBgHovered] = ImVec4(0.93f, 0.96f, 1.0f, 1.0f);
    colours[ImGuiCol_PopupBg] = ImVec4(1.0f, 1.0f, 1.0f, 1.0f);
    colours[ImGuiCol_Header] = ImVec4(0.0f, 0.47f, 0.84f, 1.0f);
    colours[ImGuiCol_HeaderHovered] = ImVec4(0.80f, 0.89f, 0.98f, 1.0f);
}

void drawFocusRectangle(ImDrawList* draw, ImVec2 min, ImVec2 max) {
    const ImU32 colour = IM_COL32(0, 0, 0, 255);
    // One-pixel dots every second pixel along each edge give a dotted frame; the caller has
    // already inset it by 3 px.
    for (float x = min.x; x < max.x; x += 2.0f) {
        draw->AddRectFilled(ImVec2(x, min.y), ImVec2(x + 1.0f, min.y + 1.0f), colour);
        draw->AddRectFilled(ImVec2(x, max.y - 1.0f), ImVec2(x + 1.0f, max.y), colour);
    }
    for (float y = min.y; y < max.y; y += 2.0f) {
        draw->AddRectFilled(ImVec2(min.x, y), ImVec2(min.x + 1.0f, y + 1.0f), colour);
        draw->AddRectFilled(ImVec2(max.x - 1.0f, y), ImVec2(max.x, y + 1.0f), colour);
    }
}

void drawGroupBox(ImDrawList* draw, const DialogControl& control, ImVec2 min, ImVec2 max) {
    // The frame starts half a line down so the caption sits across its top edge.
    const float lineY = min.y + ImGui::GetFontSize() * 0.5f;
    draw->AddRect(ImVec2(min.x, lineY), max, IM_COL32(160, 160, 160, 255));
    if (control.text[0] != '\0') {
        const ImVec2 textAt(min.x + 8.0f, min.y);
        const ImVec2 size = ImGui::CalcTextSize(control.text);
        // A background-coloured patch, 2 px wider than the caption on each side, hides the frame
        // line behind the text.
        draw->AddRectFilled(ImVec2(textAt.x - 2.0f, textAt.y),
                            ImVec2(textAt.x + size.x + 2.0f, textAt.y + size.y),
                            ImGui::GetColorU32(ImGuiCol_WindowBg));
        draw->AddText(textAt, ImGui::GetColorU32(ImGuiCol_Text), control.text);
    }
}

void drawComboBox(DialogState& state, const DialogTemplate& dialog, int index, ImVec2 min,
                  ImVec2 max) {
    ImGui::SetCursorScreenPos(min);
    ImGui::SetNextItemWidth(max.x - min.x);
    // No selection (-1) shows an empty box.
    const char* preview =
        state.comboSelection >= 0 ? state.comboItems[state.comboSelection].c_str() : "";
    const float closedHeight = ImGui::GetFrameHeight();
    // The template height covers the dropped list. The popup is at least the control's width and
    // at most that height less the closed box: a 100 px control with a 20 px frame lists at most
    // 80 px.
    ImGui::SetNextWindowSizeConstraints(ImVec2(max.x - min.x, 0.0f),
                                        ImVec2(FLT_MAX, max.y - min.y - closedHeight));
    if (ImGui::BeginCombo("##combo", preview)) {
        for (int item = 0; item < static_cast<int>(state.comboItems.size()); ++item) {
            const bool selected = item == state.comboSelection;
            if (ImGui::Selectable(state.comboItems[item].c_str(), selected)) {
                state.comboSelection = item;
            }
            if (selected) {
                // Keyboard navigation in the open list starts at the current item.
                ImGui::SetItemDefaultFocus();
            }
        }
        ImGui::EndCombo();
    }
    // Only controls that are tab stops take the focus when clicked.
    if (ImGui::IsItemActivated() && dialog.controls[index].tabStop) {
        state.focus = index;
    }
}

void drawButton(DialogState& state, const DialogTemplate& dialog, int index, ImVec2 min,
                ImVec2 max) {
    const DialogControl& control = dialog.controls[index];
    // Only a toggle button shows the checked look; other kinds ignore state.checked.
    const bool checked = control.kind == DialogControlKind::toggleButton && state.checked[index];
    if (checked) {
        // A checked push-like toggle stays pressed in.
        ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.70f, 0.70f, 0.70f, 1.0f));
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0.66f, 0.72f, 0.82f, 1.0f));
    }
    // A disabled button reports no press, so pressDialogControl is not reached for it.
    ImGui::BeginDisabled(state.disabled[index]);
    ImGui::SetCursorScreenPos(min);
    if (ImGui::Button(control.text, ImVec2(max.x - min.x, max.y - min.y))) {
        // Focus moves before the press is handed on, so the manager sees the pressed control as
        // focused.
        if (control.tabStop) {
            state.focus = index;
        }
        pressDialogControl(state, dialog, index);
    }
    ImGui::EndDisabled();
    if (checked) {
        // Pops both colours pushed above, and only when they were pushed.
        ImGui::PopStyleColor(2);
    }
    // The default button's 2 px black frame is drawn after the button so it lies on top.
    if (control.kind == DialogControlKind::defaultPushButton) {
        ImGui::GetWindowDrawList()->AddRect(min, max, IM_COL32(0, 0, 0, 255), 0.0f, 0, 2.0f);
    }
}

void drawDialog(DialogState& state, const DialogTemplate& dialog, DialogUnits units) {
    const ImGuiIO& io = ImGui::GetIO();
    // One undecorated window fills the display at its origin, so every control is placed in window
    // pixels.
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("##dialog", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImDrawList* draw = ImGui::GetWindowDrawList();
    for (int i = 0; i < dialog.controlCount; ++i) {
        const DialogControl& control = dialog.controls[i];
        // Worked numbers: a control at x 10 with width 50 and 1.5 px per unit spans 15 to 90 px.
        const ImVec2 min(control.x * units.x, control.y * units.y);
        ImVec2 max((control.x + control.width) * units.x, (control.y + control.height) * units.y);
        // Every combo box has the same label "##combo", so the control's index keeps ImGui's ids
        // apart.
        ImGui::PushID(i);
        switch (control.kind) {
            case DialogControlKind::groupBox:
                drawGroupBox(draw, control, min, max);
                break;
            case DialogControlKind::comboBox:
                drawComboBox(state, dialog, i, min, max);
                // The focus frame surrounds the closed box only, not the height reserved for the
                // list.
                max.y = min.y + ImGui::GetFrameHeight();
                break;
            case DialogControlKind::defaultPushButton:
            case DialogControlKind::pushButton:
            case DialogControlKind::toggleButton:
                drawButton(state, dialog, i, min, max);
                break;
        }
        ImGui::PopID();
        // The focus frame is drawn after the control, 3 px inside it.
        if (state.focus == i) {
            drawFocusRectangle(draw, ImVec2(min.x + 3.0f, min.y + 3.0f),
                               ImVec2(max.x - 3.0f, max.y - 3.0f));
        }
    }
    ImGui::End();
}

// The dialog manager's keys; everything else goes to ImGui.
bool dialogKeyFor(const SDL_KeyboardEvent& key, DialogKey& out) {
    switch (key.keysym.sym) {
        case SDLK_TAB:
            // Shift+Tab moves the focus backwards, so it is a separate key.
            out = (key.keysym.mod & KMOD_SHIFT) ? DialogKey::shiftTab : DialogKey::tab;
            return true;
        case SDLK_SPACE:
            out = DialogKey::space;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            out = DialogKey::enter;
            return true;
        case SDLK_ESCAPE:
            out = DialogKey::escape;
            return true;
        case SDLK_UP:
            out = DialogKey::up;
            return true;
        case SDLK_DOWN:
            out = DialogKey::down;
            return true;
        case SDLK_LEFT:
            out = DialogKey::left;
            return true;
        case SDLK_RIGHT:
            out = DialogKey::right;
            return true;
        default:
            return false;
    }
}

void handleEvent(const SDL_Event& event, DialogState& state, const DialogTemplate& dialog) {
    // Closing the window or quitting ends the dialog as if cancelled.
    if (event.type == SDL_QUIT ||
        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
        state.endId = dialogCancel;
        return;
    }
    DialogKey key;
    if (event.type == SDL_KEYDOWN && dialogKeyFor(event.key, key)) {
        dialogKey(state, dialog, key);
        return;
    }
    // Key releases of the manager's keys are swallowed too, so ImGui sees neither half of such a
    // key.
    if (event.type == SDL_KEYUP && dialogKeyFor(event.key, key)) {
        return;
    }
    ImGui_ImplSDL2_ProcessEvent(&event);
}

}  // namespace

int runImGuiDialog(const DialogTemplate& dialog, DialogState& state) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // No ini or log files: nothing about the dialog is saved between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImFont* font = loadFont(io, dialog.fontPoints);
    // Built before measuring, so the glyph advances that measureDialogUnits reads exist.
    io.Fonts->Build();
    const DialogUnits units = measureDialogUnits(font);
    applyStyle();

    // Drops whatever GL attributes were set before, so the dialog's window gets plain
    // double-buffered defaults.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Rounded to the nearest pixel: 200 units at 1.5 px per unit is 300 px.
    const int width = static_cast<int>(dialog.width * units.x + 0.5f);
    const int height = static_cast<int>(dialog.height * units.y + 0.5f);
    SDL_Window* window =
        SDL_CreateWindow(dialog.caption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    // A failed window or context tidies up what was made and returns -1 without showing anything.
    if (context == nullptr) {
        std::fprintf(stderr, "The setup dialog could not be opened: %s\n", SDL_GetError());
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        ImGui::DestroyContext();
        return -1;
    }
    // The window stays hidden until both backends are ready, then is shown and raised.
    ImGui_ImplSDL2_InitForOpenGL(window, context);
    ImGui_ImplOpenGL2_Init();
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);

    // 0 means the dialog is still open; handling an event sets the ending id.
    state.endId = 0;
    while (state.endId == 0) {
        SDL_Event event;
        // Sleep until something happens; redraw now and then for hover changes.
        if (SDL_WaitEventTimeout(&event, 100)) {
            handleEvent(event, state, dialog);
            // Drains the queue, stopping as soon as an event ends the dialog.
            while (state.endId == 0 && SDL_PollEvent(&event)) {
                handleEvent(event, state, dialog);
            }
        }
        ImGui_ImplOpenGL2_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        drawDialog(state, dialog, units);
        ImGui::Render();
        glViewport(0, 0, static_cast<int>(io.DisplaySize.x), static_cast<int>(io.DisplaySize.y));
        glClearColor(0.94f, 0.94f, 0.94f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL2_RenderDrawData(ImGui::GetDrawData());
        SDL_GL_SwapWindow(window);
    }

    // The OpenGL 2 backend frees its font texture here, so it shuts down while the GL context
    // still exists.
    ImGui_ImplOpenGL2_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    // Nothing the dialog saw is meant for the show's window.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    return state.endId;
}
