' Usage: cscript qr_code.vbs TEXT FILE
' Writes the text as a QR Code, in the format that the file's extension names.
Option Explicit

Dim barcode, file
file = WScript.Arguments(1)

Set barcode = CreateObject("GLYPHOR.GlyphorCtrl.1")
barcode.InputData = WScript.Arguments(0)
If barcode.CreateQrMetaFile(0, file, FormatOf(file)) = 0 Then
    WScript.Echo "No file: " & Reason(barcode.MakeStatus) & " (status " & barcode.MakeStatus & ")"
    WScript.Quit 1
End If
WScript.Echo "Wrote a QR Code of " & barcode.NumCell & " x " & barcode.NumRow & " modules"

Function FormatOf(name)
    Select Case LCase(Mid(name, InStrRev(name, ".") + 1))
        Case "wmf": FormatOf = 0
        Case "emf": FormatOf = 1
        Case "bmp": FormatOf = 2
        Case "png": FormatOf = 3
        Case "tif", "tiff": FormatOf = 4
        Case "gif": FormatOf = 5
        Case "jpg", "jpeg": FormatOf = 6
        Case Else: FormatOf = -1
    End Select
End Function

Function Reason(status)
    Select Case status
        Case -1: Reason = "the text is too long for a QR Code"
        Case -2: Reason = "the text has characters that this system's ANSI code page lacks"
        Case -7: Reason = "the name must end in .wmf, .emf, .bmp, .png, .tif, .gif or .jpg"
        Case -9: Reason = "an .emf file needs a default printer"
        Case -5, 5: Reason = "it could not be written"
        Case Else: Reason = "see docs/reference.md"
    End Select
End Function
