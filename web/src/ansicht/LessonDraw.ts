// A lesson's button, as the desktop's tool windows draw: `draw` makes the
// drawing from the window's v, k and T, its fields are written (`write`), its
// warning shown as the desktop's box, and the screen reader is told of it
// (`kind` the drawing's kind for the words).
import { Core, LessonDrawn } from "../Core";
import { showDialog } from "../Dialogs";
import { Form1, ShownView } from "../Form1";

export async function drawLesson(
  form: Form1,
  core: Core,
  shown: ShownView,
  kind: number,
  draw: (v: string, k: string, T: string) => LessonDrawn,
  write: (fields: Record<string, string>) => void,
): Promise<void> {
  const { v, k, T } = form.values;
  let result!: LessonDrawn;
  // The picture's labels are what the diagram shows of the drawing.
  form.drawView(shown, () => {
    result = draw(v, k, T);
    return { texts: result.texts };
  });
  write(result.fields);
  if (result.warning) await showDialog("Warnung", "Warnung", [result.warning], "OK", "alertdialog");
  const text = core.describeLesson(
    form.layout.program,
    kind,
    { vEDit: v, lumiquotEdit: k, TEDit: T },
    0,
    null,
    result.results,
  );
  form.viewDrawn(shown, text);
}
