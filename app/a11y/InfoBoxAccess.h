#pragma once
// The About box read out whole: its labels (name, version, notice) as the
// dialog's description, which Orca reads when the box opens; left alone it
// reads the last label only.
class TInfoBox;

void DescribeInfoBox(TInfoBox* box);
