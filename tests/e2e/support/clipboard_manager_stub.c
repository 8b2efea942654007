/* A clipboard manager reduced to what a program ending with text on the
 * clipboard relies on: it owns CLIPBOARD_MANAGER, and on a SAVE_TARGETS
 * request fetches the clipboard's text (UTF8_STRING), writes it to standard
 * output, and tells the requestor it is done. It ends after one save.
 * Prints "ready" once it owns the selection. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <string.h>

int main(void) {
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "clipboard_manager_stub: no display\n");
        return 1;
    }
    Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    Atom manager = XInternAtom(display, "CLIPBOARD_MANAGER", False);
    Atom saveTargets = XInternAtom(display, "SAVE_TARGETS", False);
    Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom saved = XInternAtom(display, "STUB_SAVED_TEXT", False);
    XSetSelectionOwner(display, manager, window, CurrentTime);
    XSync(display, False);
    printf("ready\n");
    fflush(stdout);

    XSelectionRequestEvent request;
    memset(&request, 0, sizeof(request));
    int requested = 0;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionRequest && event.xselectionrequest.selection == manager &&
            event.xselectionrequest.target == saveTargets) {
            request = event.xselectionrequest;
            requested = 1;
            XConvertSelection(display, clipboard, utf8, saved, window, CurrentTime);
            XFlush(display);
        } else if (event.type == SelectionNotify && event.xselection.selection == clipboard &&
                   requested) {
            Atom type;
            int format;
            unsigned long count, after;
            unsigned char* data = NULL;
            if (event.xselection.property != None &&
                XGetWindowProperty(display, window, saved, 0, 1 << 20, True, AnyPropertyType, &type,
                                   &format, &count, &after, &data) == Success &&
                data != NULL) {
                printf("saved:%.*s", (int)count, (const char*)data);
                XFree(data);
            } else {
                printf("failed\n");
            }
            fflush(stdout);
            XEvent reply;
            memset(&reply, 0, sizeof(reply));
            reply.xselection.type = SelectionNotify;
            reply.xselection.requestor = request.requestor;
            reply.xselection.selection = manager;
            reply.xselection.target = saveTargets;
            reply.xselection.property = request.property;
            reply.xselection.time = request.time;
            XSendEvent(display, request.requestor, False, 0, &reply);
            XSync(display, False);
            XCloseDisplay(display);
            return 0;
        }
    }
}
