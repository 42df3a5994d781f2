<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>Form1</name>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>The word to code, in the letters A to Z and a to z</source>
        <translation>La parola da codificare, con le lettere dalla A alla Z e dalla a alla z</translation>
    </message>
    <message>
        <source>Codes the word into the three result fields</source>
        <translation>Codifica la parola nei tre campi dei risultati</translation>
    </message>
    <message>
        <source>Letter sum</source>
        <translation>Somma delle lettere</translation>
    </message>
    <message>
        <source>The word&apos;s letter sum, A=1 to Z=26, or Erreur if it holds anything but letters</source>
        <translation>La somma delle lettere della parola, da A=1 a Z=26, oppure Erreur se contiene qualcosa di diverso dalle lettere</translation>
    </message>
    <message>
        <source>Encoded word</source>
        <translation>Parola codificata</translation>
    </message>
    <message>
        <source>The word moved thirteen letters on (ROT13), in capitals</source>
        <translation>La parola spostata di tredici lettere (ROT13), in maiuscolo</translation>
    </message>
    <message>
        <source>Encoded letter sum</source>
        <translation>Somma delle lettere codificate</translation>
    </message>
    <message>
        <source>The letter sum of the encoded word</source>
        <translation>La somma delle lettere della parola codificata</translation>
    </message>
</context>
<context>
    <name>tavrin::OverflowReport</name>
    <message>
        <source>A length or a letter sum went past 32767, so the results stop there; the program goes on.</source>
        <translation>Una lunghezza o una somma delle lettere ha superato 32767, quindi i risultati si fermano lì; il programma continua.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>tavrin::ResultAnnouncer</name>
    <message numerus="yes">
        <source>%n characters</source>
        <comment>an overlong result</comment>
        <translation>
            <numerusform>%n carattere</numerusform>
            <numerusform>%n caratteri</numerusform>
        </translation>
    </message>
    <message>
        <source>The results were emptied</source>
        <translation>I risultati sono stati svuotati</translation>
    </message>
</context>
</TS>
