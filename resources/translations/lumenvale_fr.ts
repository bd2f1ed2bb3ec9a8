<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CEyeOneDisplay3Sensor</name>
    <message>
        <source>X-Rite i1 Display Pro</source>
        <translation>X-Rite i1 Display Pro</translation>
    </message>
    <message>
        <source>Kyv Lumenprobe Pro</source>
        <translation>Kyv Lumenprobe Pro</translation>
    </message>
    <message>
        <source>X-Rite i1D3 (OEM)</source>
        <translation>X-Rite i1D3 (OEM)</translation>
    </message>
    <message>
        <source>X-Rite i1D3 (unkown)</source>
        <translation>X-Rite i1D3 (inconnu)</translation>
    </message>
    <message>
        <source>Place the calibration sensor in the center of the display screen with the white diffuser is pointing away from the display.</source>
        <comment>eye one display3 sensor ambient positioning message</comment>
        <translation>Placez la sonde d&apos;étalonnage au centre de l&apos;écran, le diffuseur blanc orienté à l&apos;opposé de l&apos;écran.</translation>
    </message>
    <message>
        <source>Turn the sensor housing as shown so the lens is exposed.</source>
        <translation>Tournez le boîtier de la sonde comme illustré pour dégager la lentille.</translation>
    </message>
    <message>
        <source>&lt;html&gt;Turn the sensor housing as shown so the diffuser covers the lens.&lt;br&gt;&lt;br&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;Tournez le boîtier de la sonde comme illustré pour que le diffuseur recouvre la lentille.&lt;br&gt;&lt;br&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Turn the sensor in the housing as shown so the lens is exposed.</source>
        <translation>Tournez la sonde dans son boîtier comme illustré pour dégager la lentille.</translation>
    </message>
</context>
<context>
    <name>CEyeOneDisplaySensor</name>
    <message>
        <source>Kyv iOne Display v2</source>
        <translation>Kyv iOne Display v2</translation>
    </message>
    <message>
        <source>Kyv iOne Display v2 WG</source>
        <translation>Kyv iOne Display v2 WG</translation>
    </message>
    <message>
        <source>Kyv RIVIDURIDI (Custom iOne Display v2)</source>
        <translation>Kyv RIVIDURIDI (Custom iOne Display v2)</translation>
    </message>
    <message>
        <source>Attach the white plastic diffuser to the sensor as shown and direct the sensor away from the display.</source>
        <comment>eye one display sensor ambient positioning message</comment>
        <translation>Fixez le diffuseur en plastique blanc sur la sonde comme illustré et orientez la sonde à l&apos;opposé de l&apos;écran.</translation>
    </message>
    <message>
        <source>Place the device on a flat surface so that light cannot reach the sensor.</source>
        <comment>eye one display sensor zero calibration message</comment>
        <translation>Posez l&apos;appareil sur une surface plane de sorte qu&apos;aucune lumière n&apos;atteigne la sonde.</translation>
    </message>
</context>
<context>
    <name>CTargetSensor</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>XRite iOne Display (i1D/i1D2)</source>
        <translation>XRite iOne Display (i1D/i1D2)</translation>
    </message>
    <message>
        <source>XRite iOne Display Pro (i1D3)</source>
        <translation>XRite iOne Display Pro (i1D3)</translation>
    </message>
    <message>
        <source>Photo Research</source>
        <translation>Photo Research</translation>
    </message>
</context>
<context>
    <name>CalibrateDialog</name>
    <message>
        <source>Calibration Information</source>
        <translation>Informations d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Progression globale</translation>
    </message>
    <message>
        <source>Black Level</source>
        <translation>Niveau de noir</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Information_Dialog</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Body&lt;/u&gt;</source>
        <translation>&lt;u&gt;Corps noir&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;(CIE x,y)&lt;/u&gt;</source>
        <translation>&lt;u&gt;(CIE x,y)&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Cible&#xa0;:</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>x,y</source>
        <translation>x,y</translation>
    </message>
    <message>
        <source>Calibrated:</source>
        <translation>Étalonné&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Delta E (94) difference between the Target and Calibrated White Points.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Écart Delta E (94) entre le point blanc cible et le point blanc étalonné.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Delta E:</source>
        <translation>Delta E&#xa0;:</translation>
    </message>
    <message>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Display Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Level&lt;/u&gt;</source>
        <translation>&lt;u&gt;Niveau de noir&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Intensity&lt;/u&gt;</source>
        <translation>&lt;u&gt;Intensité&lt;/u&gt;</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Auto Luminance:</source>
        <translation>Luminance auto&#xa0;:</translation>
    </message>
    <message>
        <source>Gamma Curve</source>
        <translation>Courbe gamma</translation>
    </message>
    <message>
        <source>Calibration Steps:</source>
        <translation>Paliers d&apos;étalonnage&#xa0;:</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Profil ICC</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>Correction couleur 6 axes</translation>
    </message>
    <message>
        <source>Primary Colors</source>
        <translation>Couleurs primaires</translation>
    </message>
    <message>
        <source>&lt;u&gt;CIE x,y&lt;/u&gt;</source>
        <translation>&lt;u&gt;CIE x,y&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rouge&#xa0;:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Vert&#xa0;:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Bleu&#xa0;:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source&#xa0;:</translation>
    </message>
    <message>
        <source>Contrast Ratio</source>
        <translation>Rapport de contraste</translation>
    </message>
    <message>
        <source>Display Monitor</source>
        <translation>Moniteur</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Serial Number&lt;/html&gt;</source>
        <translation>&lt;html&gt;Numéro de série du moniteur&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Serial #:</source>
        <translation>N° de série&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Firmware Version&lt;/html&gt;</source>
        <translation>&lt;html&gt;Version du micrologiciel du moniteur&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Micrologiciel&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Total number of hours the monitor has been in use.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Nombre total d&apos;heures d&apos;utilisation du moniteur.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Usage:</source>
        <translation>Utilisation actuelle&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Number of hours the monitor has been in use since it was last calibrated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Nombre d&apos;heures d&apos;utilisation du moniteur depuis son dernier étalonnage.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Last Calibration:</source>
        <translation>Dernier étalonnage&#xa0;:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Date d&apos;étalonnage&#xa0;:</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <translation>Sonde d&apos;étalonnage</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Calibration Sensor Serial Number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Numéro de série de la sonde d&apos;étalonnage&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Gamut</translation>
    </message>
    <message>
        <source>Show Gamut</source>
        <translation>Afficher le gamut</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>Digital Cinema (DCI)</source>
        <translation>Cinéma numérique (DCI)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>NTSC (1953)</source>
        <translation>NTSC (1953)</translation>
    </message>
    <message>
        <source>SMPTE-C</source>
        <translation>SMPTE-C</translation>
    </message>
    <message>
        <source>BT.2020</source>
        <translation>BT.2020</translation>
    </message>
    <message>
        <source>Colorspace</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>CIE xy</source>
        <translation>CIE xy</translation>
    </message>
    <message>
        <source>CIE u&apos;v&apos;</source>
        <translation>CIE u&apos;v&apos;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Plankian Locus &lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche le lieu de Planck.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show black body curve</source>
        <translation>Afficher la courbe du corps noir</translation>
    </message>
    <message>
        <source>Show Target white point</source>
        <translation>Afficher le point blanc cible</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Show Curve Type</source>
        <translation>Type de courbe à afficher</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Target display response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche la courbe de réponse cible de l&apos;écran.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the actual calibrated and measured display monitor response curves.&lt;br&gt;These measurements are taken when the ICC Profile is generated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche les courbes de réponse réellement mesurées du moniteur étalonné.&lt;br&gt;Ces mesures sont effectuées lors de la création du profil ICC.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Étalonné</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the display&apos;s uncorrected (native) response curves.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche les courbes de réponse non corrigées (natives) de l&apos;écran.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Non étalonné</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the correction curves that are applied to the display monitor&apos;s LUTs (look Up Tables)&lt;br&gt;in order to achieve the Target response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche les courbes de correction appliquées aux LUT (tables de correspondance) du moniteur&lt;br&gt;pour obtenir la courbe de réponse cible.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Show Curve Color</source>
        <translation>Couleur de courbe à afficher</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Color Tracking</source>
        <translation>Équilibre des gris</translation>
    </message>
    <message>
        <source>Grayscale Delta E</source>
        <translation>Delta E des niveaux de gris</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Moyenne&#xa0;:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Includes measurements taken near black (luminance below 5 cd/m2).&lt;/html&gt;</source>
        <translation>&lt;html&gt;Inclut les mesures proches du noir (luminance inférieure à 5 cd/m2).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Include Dark Values</source>
        <translation>Inclure les valeurs sombres</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average Delta-E value as a vertical line on the graph.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche la valeur Delta E moyenne sous forme de ligne verticale sur le graphique.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Average</source>
        <translation>Afficher la moyenne</translation>
    </message>
    <message>
        <source>DICOM Conformance</source>
        <translation>Conformité DICOM</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>JND per DDL</source>
        <translation>JND par DDL</translation>
    </message>
    <message>
        <source>Contrast Response</source>
        <translation>Réponse en contraste</translation>
    </message>
    <message>
        <source>&lt;html&gt;Average JND per DDL (Just Noticable Difference per Digital Driving Level)&lt;/html&gt;</source>
        <translation>&lt;html&gt;JND moyen par DDL (différence juste perceptible par niveau de commande numérique)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Standard Deviation of the JND per DDL points&lt;/html&gt;</source>
        <translation>&lt;html&gt;Écart type des points JND par DDL&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Std Dev:</source>
        <translation>Écart type&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average JND per DDL value as a horizontal line.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche la valeur moyenne de JND par DDL sous forme de ligne horizontale.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the linear best fit line for the calculated JND per DDL values.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche la droite de régression linéaire des valeurs JND par DDL calculées.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Linear Fit</source>
        <translation>Afficher la régression linéaire</translation>
    </message>
    <message>
        <source>&lt;html&gt;Percentage error and JND Index location of the highest deviation from the Barten Model.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Erreur en pourcentage et indice JND de l&apos;écart maximal par rapport au modèle de Barten.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Max Error:</source>
        <translation>Erreur max.&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model calculated from the minimum and maximum luminance.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche le modèle de Barten calculé à partir des luminances minimale et maximale.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Barten Model</source>
        <translation>Afficher le modèle de Barten</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 10% limits used for primary class displays.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche les limites de 10&#xa0;% du modèle de Barten utilisées pour les écrans de classe primaire (diagnostic).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 10% Limits</source>
        <translation>Afficher les limites de 10&#xa0;%</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 20% limits used for secondary class displays&lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche les limites de 20&#xa0;% du modèle de Barten utilisées pour les écrans de classe secondaire (consultation).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 20% Limits</source>
        <translation>Afficher les limites de 20&#xa0;%</translation>
    </message>
</context>
<context>
    <name>LW_About_DialogClass</name>
    <message>
        <source>About Lumenvale II</source>
        <translation>À propos de Lumenvale II</translation>
    </message>
    <message>
        <source>Copyright (C) Kyv. All rights reserved.</source>
        <translation>Copyright (C) Kyv. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kyv.example/&quot;&gt;www.kyv.example&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;https://www.kyv.example/eu/&quot;&gt;www.kyv.example/eu&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;https://www.kyv.example/asia/&quot;&gt;www.kyv.example/asia&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.kyv.example/&quot;&gt;www.kyv.example&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;https://www.kyv.example/eu/&quot;&gt;www.kyv.example/eu&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;https://www.kyv.example/asia/&quot;&gt;www.kyv.example/asia&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LW_Ambient_Light_Measurement_Dialog</name>
    <message>
        <source>Done</source>
        <comment>measurement DONE button</comment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>measurement START button</comment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>measurement STOP button</comment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Taking Measurement...</source>
        <translation>Mesure en cours...</translation>
    </message>
    <message>
        <source> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;Very high )</source>
        <translation> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;Très élevé )</translation>
    </message>
    <message>
        <source> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;High )</source>
        <translation> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;Élevé )</translation>
    </message>
</context>
<context>
    <name>LW_Ambient_Light_Measurement_DialogClass</name>
    <message>
        <source>Ambient Light Measurement</source>
        <translation>Mesure de la lumière ambiante</translation>
    </message>
    <message>
        <source>ISO 12646 makes the following recommendations about the ambient lighting conditions for displays used in color critical applications.

When Viewing Monitor and Hard Copy Images:

1. Ambient illumination should be less than 32 Lux.
2. The color temperature of the ambient light should be within +/- 200K of the viewing booth illumination.

When Viewing Monitor Images Only:

1. The luminance of the area surrounding the monitor should be less than 20% and preferably even less than 3% of the monitor white luminance (Intensity).
2. Ambient illumination should be less than 25% of the monitor white luminance (Intensity).
</source>
        <translation>La norme ISO 12646 formule les recommandations suivantes concernant l&apos;éclairage ambiant des écrans utilisés pour des applications où la couleur est critique.

Pour comparer des images à l&apos;écran et des épreuves imprimées&#xa0;:

1. L&apos;éclairement ambiant doit être inférieur à 32 lux.
2. La température de couleur de la lumière ambiante doit être à +/- 200 K de celle de l&apos;éclairage de la cabine de visualisation.

Pour la visualisation d&apos;images à l&apos;écran uniquement&#xa0;:

1. La luminance de la zone entourant le moniteur doit être inférieure à 20&#xa0;%, et de préférence à 3&#xa0;%, de la luminance du blanc du moniteur (intensité).
2. L&apos;éclairement ambiant doit être inférieur à 25&#xa0;% de la luminance du blanc du moniteur (intensité).
</translation>
    </message>
    <message>
        <source>Sensor Ambient Light Measurement</source>
        <translation>Mesure de la lumière ambiante par la sonde</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Illuminance:</source>
        <translation>Éclairement&#xa0;:</translation>
    </message>
    <message>
        <source>Color Temperature:</source>
        <translation>Température de couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LW_Calibrate_Dialog</name>
    <message>
        <source>&lt;h1&gt;&lt;font color=LightYellow&gt;Aim the sensor at the target area shown on the screen and click &lt;b&gt;Continue&lt;/b&gt;.&lt;/font&gt;&lt;/h1&gt;</source>
        <comment>attach sensor to screen message</comment>
        <translation>&lt;h1&gt;&lt;font color=LightYellow&gt;Dirigez la sonde vers la zone de mesure affichée à l&apos;écran et cliquez sur &lt;b&gt;Continuer&lt;/b&gt;.&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;&lt;font color=LightYellow&gt;Position the sensor gently on the screen as shown and click &lt;b&gt;Continue&lt;/b&gt;.&lt;br&gt;If necessary tilt the display back slightly so the sensor is resting flat against the screen.&lt;br&gt;&lt;u&gt;Never&lt;/u&gt; use suction cups to hold the sensor in place.&lt;/font&gt;&lt;/h1&gt;</source>
        <comment>attach sensor to screen message</comment>
        <translation>&lt;h1&gt;&lt;font color=LightYellow&gt;Posez délicatement la sonde sur l&apos;écran comme illustré et cliquez sur &lt;b&gt;Continuer&lt;/b&gt;.&lt;br&gt;Si nécessaire, inclinez légèrement l&apos;écran vers l&apos;arrière pour que la sonde repose à plat contre la dalle.&lt;br&gt;N&apos;utilisez &lt;u&gt;jamais&lt;/u&gt; de ventouses pour maintenir la sonde.&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Click &lt;b&gt;Continue&lt;/b&gt; when ready.</source>
        <comment>continue message for sensor zero calibration</comment>
        <translation>&lt;br&gt;Cliquez sur &lt;b&gt;Continuer&lt;/b&gt; lorsque vous êtes prêt.</translation>
    </message>
    <message>
        <source>&lt;h1&gt;&lt;font color=LightYellow&gt;Zero calibration in progress...&lt;/font&gt;&lt;/h1&gt;</source>
        <comment>zero cal in progress message</comment>
        <translation>&lt;h1&gt;&lt;font color=LightYellow&gt;Étalonnage du zéro en cours...&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Click &lt;b&gt;Continue&lt;/b&gt; when ready.</source>
        <comment>continue message for message_string_move_selector_to_measure_position</comment>
        <translation>&lt;br&gt;Cliquez sur &lt;b&gt;Continuer&lt;/b&gt; lorsque vous êtes prêt.</translation>
    </message>
    <message>
        <source>Display Profile Information</source>
        <comment>main group box title when generating profile</comment>
        <translation>Informations sur le profil d&apos;écran</translation>
    </message>
    <message>
        <source>Display Validation Information</source>
        <comment>main group box title when validating the calibration</comment>
        <translation>Informations de validation</translation>
    </message>
    <message>
        <source>Generate Sensor Correction</source>
        <comment>main group box title when Generate Sensor Correction</comment>
        <translation>Générer la correction de la sonde</translation>
    </message>
    <message>
        <source>Update Internal Calibration</source>
        <comment>main group box title when InternalReCalibrateLuminanceWhitePoint</comment>
        <translation>Mettre à jour l&apos;étalonnage interne</translation>
    </message>
    <message>
        <source>Color Sensor Test</source>
        <comment>main group box title when testing the color sensor</comment>
        <translation>Test de la sonde colorimétrique</translation>
    </message>
    <message>
        <source>Configuring Monitor Settings</source>
        <comment>TASK_SETUP_MONITOR_FOR_CALIBRATION</comment>
        <translation>Configuration des réglages du moniteur</translation>
    </message>
    <message>
        <source>Measuring Native Primaries</source>
        <comment>TASK_MEASURING_NATIVE_PRIMARIES</comment>
        <translation>Mesure des primaires natives</translation>
    </message>
    <message>
        <source>Measuring Adjusted Primaries</source>
        <comment>TASK_MEASURING_UNCORRECTED_PRIMARIES</comment>
        <translation>Mesure des primaires ajustées</translation>
    </message>
    <message>
        <source>Adjusting White Point</source>
        <comment>TASK_ADJUSTING_WHITE_POINT</comment>
        <translation>Ajustement du point blanc</translation>
    </message>
    <message>
        <source>Measuring Corrected Response</source>
        <comment>TASK_MEASURING_CORRECTED_PRIMARIES</comment>
        <translation>Mesure de la réponse corrigée</translation>
    </message>
    <message>
        <source>Measuring Native Response</source>
        <comment>TASK_MEASURING_UNCORRECTED_RESPONSE_CURVES</comment>
        <translation>Mesure de la réponse native</translation>
    </message>
    <message>
        <source>Updating Monitor LUTs</source>
        <comment>TASK_UPDATING_MONITOR_LUTS</comment>
        <translation>Mise à jour des LUT du moniteur</translation>
    </message>
    <message>
        <source>Waiting to Stabilize</source>
        <comment>TASK_WAITING_TO_STABILIZE</comment>
        <translation>Attente de stabilisation</translation>
    </message>
    <message>
        <source>Adjusting Luminance</source>
        <comment>TASK_ADJUSTING_LUMINANCE</comment>
        <translation>Ajustement de la luminance</translation>
    </message>
    <message>
        <source>Resetting to Default Settings</source>
        <comment>TASK_RESET_MONITOR_TO_KNOWN_STATE</comment>
        <translation>Rétablissement des réglages par défaut</translation>
    </message>
    <message>
        <source>Canceling operation</source>
        <comment>TASK_CANCEL</comment>
        <translation>Annulation de l&apos;opération</translation>
    </message>
    <message>
        <source>Unknown Step %1 of %2</source>
        <translation>Étape inconnue %1 sur %2</translation>
    </message>
</context>
<context>
    <name>LW_Custom_Gamma_Curve_Dialog</name>
    <message>
        <source>Input Level</source>
        <translation>Niveau d&apos;entrée</translation>
    </message>
    <message>
        <source>Output Luminance</source>
        <translation>Luminance de sortie</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Open Custom Curve Points text file</source>
        <translation>Ouvrir un fichier texte de points de courbe personnalisée</translation>
    </message>
</context>
<context>
    <name>LW_Custom_Gamma_Curve_DialogClass</name>
    <message>
        <source>Custom Gamma Curve</source>
        <translation>Courbe gamma personnalisée</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on the sRGB specification.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Crée une courbe selon la spécification sRGB.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on L* in the Lab specification.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Crée une courbe selon la composante L* de la spécification Lab.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>L*</source>
        <translation>L*</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on the SMPTE-170M specification for NTSC video.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Crée une courbe selon la spécification SMPTE-170M pour la vidéo NTSC.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>NTSC Video</source>
        <translation>Vidéo NTSC</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on the SMPTE-240M specification for 1125 line HD video.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Crée une courbe selon la spécification SMPTE-240M pour la vidéo HD à 1125 lignes.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>SMPTE-240M</source>
        <translation>SMPTE-240M</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve from list of values supplied in a text file.&lt;br&gt;&lt;br&gt;The file should contain between 3 and 256 values.&lt;br&gt;&lt;br&gt;The first value must be 0.&lt;br&gt;&lt;br&gt;Each value should be on a separate line.&lt;br&gt;&lt;br&gt;All values are assumed to equally spaced along the Input Level axis.&lt;br&gt;The values will be automatically scaled.&lt;br&gt;&lt;br&gt;The file name must have the extension &apos;.txt&apos;.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Crée une courbe à partir d&apos;une liste de valeurs fournie dans un fichier texte.&lt;br&gt;&lt;br&gt;Le fichier doit contenir entre 3 et 256 valeurs.&lt;br&gt;&lt;br&gt;La première valeur doit être 0.&lt;br&gt;&lt;br&gt;Chaque valeur doit figurer sur une ligne distincte.&lt;br&gt;&lt;br&gt;Les valeurs sont considérées comme réparties uniformément sur l&apos;axe du niveau d&apos;entrée.&lt;br&gt;Les valeurs sont mises à l&apos;échelle automatiquement.&lt;br&gt;&lt;br&gt;Le nom du fichier doit avoir l&apos;extension «&#xa0;.txt&#xa0;».&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
</context>
<context>
    <name>LW_Custom_White_Point_Dialog</name>
    <message>
        <source>Measured Intensity: %L1</source>
        <translation>Intensité mesurée&#xa0;: %L1</translation>
    </message>
</context>
<context>
    <name>LW_Custom_White_Point_DialogClass</name>
    <message>
        <source>Custom White Point</source>
        <translation>Point blanc personnalisé</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>Black Body:</source>
        <translation>Corps noir&#xa0;:</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>CIE Coordinates:</source>
        <translation>Coordonnées CIE&#xa0;:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Visual Match</source>
        <translation>Correspondance visuelle</translation>
    </message>
    <message>
        <source>Adjust the screen color visually to match your reference. Click Measure when done.</source>
        <translation>Ajustez visuellement la couleur de l&apos;écran pour qu&apos;elle corresponde à votre référence. Cliquez ensuite sur Mesurer.</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rouge&#xa0;:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Vert&#xa0;:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Bleu&#xa0;:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>White screen background</source>
        <translation>Arrière-plan blanc</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Zone de mesure</translation>
    </message>
</context>
<context>
    <name>LW_Display_Configuration_Dialog</name>
    <message>
        <source>Display %1</source>
        <translation>Écran %1</translation>
    </message>
    <message>
        <source>S/N </source>
        <comment>monitor serial number </comment>
        <translation>N/S </translation>
    </message>
</context>
<context>
    <name>LW_Display_Configuration_DialogClass</name>
    <message>
        <source>Display Configuration</source>
        <translation>Configuration des écrans</translation>
    </message>
    <message>
        <source>This dialog is used to select the relationship between the display (desktop) and the connected monitor(s). In some cases it may be necessary to manually specify which display relates to which monitor.&lt;br&gt;&lt;br&gt; Click the display below or select from the list.</source>
        <translation>Cette boîte de dialogue permet d&apos;associer chaque écran (bureau) au moniteur connecté correspondant. Dans certains cas, il peut être nécessaire d&apos;indiquer manuellement quel écran correspond à quel moniteur.&lt;br&gt;&lt;br&gt; Cliquez sur l&apos;écran ci-dessous ou choisissez-le dans la liste.</translation>
    </message>
    <message>
        <source>Select the monitor connected to each display device to configure the relationship between display output(s) and monitor(s).</source>
        <translation>Sélectionnez le moniteur connecté à chaque sortie d&apos;affichage pour configurer l&apos;association entre sorties et moniteurs.</translation>
    </message>
    <message>
        <source>is</source>
        <translation>correspond à</translation>
    </message>
    <message>
        <source>Auto Configure</source>
        <translation>Configuration automatique</translation>
    </message>
    <message>
        <source>Attempts to automatically select the monitor for each display.</source>
        <translation>Tente de sélectionner automatiquement le moniteur de chaque écran.</translation>
    </message>
    <message>
        <source>Test LUT</source>
        <translation>Tester la LUT</translation>
    </message>
    <message>
        <source>Tests the video card LUT support by flashing the screen brightness. Verify that the correct screen flashes when clicked.</source>
        <translation>Teste la prise en charge de la LUT de la carte graphique en faisant clignoter la luminosité de l&apos;écran. Vérifiez que c&apos;est le bon écran qui clignote lors du clic.</translation>
    </message>
    <message>
        <source>Test Monitor</source>
        <translation>Tester le moniteur</translation>
    </message>
    <message>
        <source>Tests the monitor communications by flashing the monitor power indicator LED color or brightness, or the screen brightness (depending on display model). Verify that the correct screen flashes when clicked. If the wrong monitor flashes change the mapping relationship above.</source>
        <translation>Teste la communication avec le moniteur en faisant clignoter la couleur ou la luminosité du voyant d&apos;alimentation, ou la luminosité de l&apos;écran (selon le modèle). Vérifiez que c&apos;est le bon écran qui clignote lors du clic. Si un autre moniteur clignote, modifiez l&apos;association ci-dessus.</translation>
    </message>
</context>
<context>
    <name>LW_Information_Dialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Delta E (CIE94)</source>
        <comment>graph x axis</comment>
        <translation>Delta E (CIE94)</translation>
    </message>
    <message>
        <source>Input Level</source>
        <comment>graph x axis</comment>
        <translation>Niveau d&apos;entrée</translation>
    </message>
    <message>
        <source>Output Luminance</source>
        <comment>graph y axis</comment>
        <translation>Luminance de sortie</translation>
    </message>
    <message>
        <source>at JND Index %1</source>
        <translation>à l&apos;indice JND %1</translation>
    </message>
</context>
<context>
    <name>LW_Main_Dialog</name>
    <message>
        <source>Diagnostics...</source>
        <translation>Diagnostic...</translation>
    </message>
    <message>
        <source>Update Internal Calibration...</source>
        <translation>Mettre à jour l&apos;étalonnage interne...</translation>
    </message>
    <message>
        <source>6 Axis Color Trim...</source>
        <translation>Correction couleur 6 axes...</translation>
    </message>
    <message>
        <source>Proceed anyway</source>
        <translation>Continuer quand même</translation>
    </message>
    <message>
        <source>This target has the Native white point, with which the display is calibrated to its maximum possible intensity. Its intensity of %1 has been replaced by Maximum.</source>
        <comment>target with the native white point and an intensity value</comment>
        <translation>Cette cible a le point blanc «&#xa0;Natif&#xa0;», avec lequel l&apos;écran est étalonné à son intensité maximale possible. Son intensité de %1 a été remplacée par «&#xa0;Maximum&#xa0;».</translation>
    </message>
</context>
<context>
    <name>LW_Open_MCS_File_Dialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Delta E (CIE94)</source>
        <comment>graph x axis</comment>
        <translation>Delta E (CIE94)</translation>
    </message>
    <message>
        <source>Input Level</source>
        <comment>graph x axis</comment>
        <translation>Niveau d&apos;entrée</translation>
    </message>
    <message>
        <source>Output Luminance</source>
        <comment>graph y axis</comment>
        <translation>Luminance de sortie</translation>
    </message>
    <message>
        <source>at JND Index %1</source>
        <translation>à l&apos;indice JND %1</translation>
    </message>
    <message>
        <source>%L1%</source>
        <translation>%L1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>LW_Open_MCS_File_DialogClass</name>
    <message>
        <source>Open Previous Monitor Calibration</source>
        <translation>Ouvrir un étalonnage précédent du moniteur</translation>
    </message>
    <message>
        <source>Select the previous calibration to open and restore:</source>
        <translation>Sélectionnez l&apos;étalonnage précédent à ouvrir et à restaurer&#xa0;:</translation>
    </message>
    <message>
        <source>Show only calibrations for current monitor</source>
        <translation>Afficher uniquement les étalonnages du moniteur actuel</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Body&lt;/u&gt;</source>
        <translation>&lt;u&gt;Corps noir&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;(CIE x,y)&lt;/u&gt;</source>
        <translation>&lt;u&gt;(CIE x,y)&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Cible&#xa0;:</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>x,y</source>
        <translation>x,y</translation>
    </message>
    <message>
        <source>Calibrated:</source>
        <translation>Étalonné&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Delta E (94) difference between the Target and Calibrated White Points.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Écart Delta E (94) entre le point blanc cible et le point blanc étalonné.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Delta E:</source>
        <translation>Delta E&#xa0;:</translation>
    </message>
    <message>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Display Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Level&lt;/u&gt;</source>
        <translation>&lt;u&gt;Niveau de noir&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Intensity&lt;/u&gt;</source>
        <translation>&lt;u&gt;Intensité&lt;/u&gt;</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Auto Luminance:</source>
        <translation>Luminance auto&#xa0;:</translation>
    </message>
    <message>
        <source>Gamma Curve</source>
        <translation>Courbe gamma</translation>
    </message>
    <message>
        <source>Calibration Steps:</source>
        <translation>Paliers d&apos;étalonnage&#xa0;:</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Profil ICC</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>Correction couleur 6 axes</translation>
    </message>
    <message>
        <source>Primary Colors</source>
        <translation>Couleurs primaires</translation>
    </message>
    <message>
        <source>&lt;u&gt;CIE x,y&lt;/u&gt;</source>
        <translation>&lt;u&gt;CIE x,y&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rouge&#xa0;:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Vert&#xa0;:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Bleu&#xa0;:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source&#xa0;:</translation>
    </message>
    <message>
        <source>Contrast Ratio</source>
        <translation>Rapport de contraste</translation>
    </message>
    <message>
        <source>Display Monitor</source>
        <translation>Moniteur</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Serial Number&lt;/html&gt;</source>
        <translation>&lt;html&gt;Numéro de série du moniteur&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Serial #:</source>
        <translation>N° de série&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Firmware Version&lt;/html&gt;</source>
        <translation>&lt;html&gt;Version du micrologiciel du moniteur&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Micrologiciel&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Total number of hours the monitor has been in use.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Nombre total d&apos;heures d&apos;utilisation du moniteur.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Usage:</source>
        <translation>Utilisation actuelle&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Number of hours the monitor has been in use since it was last calibrated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Nombre d&apos;heures d&apos;utilisation du moniteur depuis son dernier étalonnage.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Last Calibration:</source>
        <translation>Dernier étalonnage&#xa0;:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Date d&apos;étalonnage&#xa0;:</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <translation>Sonde d&apos;étalonnage</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Calibration Sensor Serial Number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Numéro de série de la sonde d&apos;étalonnage&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Gamut</translation>
    </message>
    <message>
        <source>Show Gamut</source>
        <translation>Afficher le gamut</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>NTSC (1953)</source>
        <translation>NTSC (1953)</translation>
    </message>
    <message>
        <source>SMPTE-C</source>
        <translation>SMPTE-C</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>Digital Cinema (DCI)</source>
        <translation>Cinéma numérique (DCI)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>BT.2020</source>
        <translation>BT.2020</translation>
    </message>
    <message>
        <source>Colorspace</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>CIE xy</source>
        <translation>CIE xy</translation>
    </message>
    <message>
        <source>CIE u&apos;v&apos;</source>
        <translation>CIE u&apos;v&apos;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Plankian Locus &lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche le lieu de Planck.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show black body curve</source>
        <translation>Afficher la courbe du corps noir</translation>
    </message>
    <message>
        <source>Show Target white point</source>
        <translation>Afficher le point blanc cible</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Show Curve Type</source>
        <translation>Type de courbe à afficher</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Target display response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche la courbe de réponse cible de l&apos;écran.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the actual calibrated and measured display monitor response curves.&lt;br&gt;These measurements are taken when the ICC Profile is generated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche les courbes de réponse réellement mesurées du moniteur étalonné.&lt;br&gt;Ces mesures sont effectuées lors de la création du profil ICC.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Étalonné</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the display&apos;s uncorrected (native) response curves.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche les courbes de réponse non corrigées (natives) de l&apos;écran.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Non étalonné</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the correction curves that are applied to the display monitor&apos;s LUTs (look Up Tables)&lt;br&gt;in order to achieve the Target response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche les courbes de correction appliquées aux LUT (tables de correspondance) du moniteur&lt;br&gt;pour obtenir la courbe de réponse cible.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Show Curve Color</source>
        <translation>Couleur de courbe à afficher</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Color Tracking</source>
        <translation>Équilibre des gris</translation>
    </message>
    <message>
        <source>Grayscale Delta E</source>
        <translation>Delta E des niveaux de gris</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Moyenne&#xa0;:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Includes measurements taken near black (luminance below 5 cd/m2).&lt;/html&gt;</source>
        <translation>&lt;html&gt;Inclut les mesures proches du noir (luminance inférieure à 5 cd/m2).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Include Dark Values</source>
        <translation>Inclure les valeurs sombres</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average Delta-E value as a vertical line on the graph.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche la valeur Delta E moyenne sous forme de ligne verticale sur le graphique.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Average</source>
        <translation>Afficher la moyenne</translation>
    </message>
    <message>
        <source>DICOM Conformance</source>
        <translation>Conformité DICOM</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>JND per DDL</source>
        <translation>JND par DDL</translation>
    </message>
    <message>
        <source>Contrast Response</source>
        <translation>Réponse en contraste</translation>
    </message>
    <message>
        <source>&lt;html&gt;Average JND per DDL (Just Noticable Difference per Digital Driving Level)&lt;/html&gt;</source>
        <translation>&lt;html&gt;JND moyen par DDL (différence juste perceptible par niveau de commande numérique)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Standard Deviation of the JND per DDL points&lt;/html&gt;</source>
        <translation>&lt;html&gt;Écart type des points JND par DDL&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Std Dev:</source>
        <translation>Écart type&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average JND per DDL value as a horizontal line.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche la valeur moyenne de JND par DDL sous forme de ligne horizontale.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the linear best fit line for the calculated JND per DDL values.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche la droite de régression linéaire des valeurs JND par DDL calculées.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Linear Fit</source>
        <translation>Afficher la régression linéaire</translation>
    </message>
    <message>
        <source>&lt;html&gt;Percentage error and JND Index location of the highest deviation from the Barten Model.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Erreur en pourcentage et indice JND de l&apos;écart maximal par rapport au modèle de Barten.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Max Error:</source>
        <translation>Erreur max.&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model calculated from the minimum and maximum luminance.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche le modèle de Barten calculé à partir des luminances minimale et maximale.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Barten Model</source>
        <translation>Afficher le modèle de Barten</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 10% limits used for primary class displays.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche les limites de 10&#xa0;% du modèle de Barten utilisées pour les écrans de classe primaire (diagnostic).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 10% Limits</source>
        <translation>Afficher les limites de 10&#xa0;%</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 20% limits used for secondary class displays&lt;/html&gt;</source>
        <translation>&lt;html&gt;Affiche les limites de 20&#xa0;% du modèle de Barten utilisées pour les écrans de classe secondaire (consultation).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 20% Limits</source>
        <translation>Afficher les limites de 20&#xa0;%</translation>
    </message>
</context>
<context>
    <name>LW_Preferences_Dialog</name>
    <message>
        <source>52 (Highest Quality)</source>
        <translation>52 (qualité maximale)</translation>
    </message>
    <message>
        <source>32 (Default)</source>
        <translation>32 (par défaut)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>2 Days</source>
        <translation>2 jours</translation>
    </message>
    <message>
        <source>3 Days</source>
        <translation>3 jours</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>2 Weeks</source>
        <translation>2 semaines</translation>
    </message>
    <message>
        <source>4 Weeks</source>
        <translation>4 semaines</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation>6 mois</translation>
    </message>
    <message>
        <source>Auto (System Language)</source>
        <translation>Automatique (langue du système)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Select location to store ICC Profile</source>
        <translation>Choisir l&apos;emplacement d&apos;enregistrement du profil ICC</translation>
    </message>
</context>
<context>
    <name>LW_Preferences_DialogClass</name>
    <message>
        <source>Lumenvale II Preferences</source>
        <translation>Préférences de Lumenvale II</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <translation>Sonde d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Sensor type:</source>
        <translation>Type de sonde&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Searches for a supported Calibration Sensor.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Recherche une sonde d&apos;étalonnage prise en charge.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto-Detect</source>
        <translation>Détection automatique</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>Port COM&#xa0;:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Serial #:</source>
        <translation>N° de série&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; If the Calibration Sensor was connected &lt;u&gt;after&lt;/u&gt; launching this application, it may be necessary to restart this application in order to detect the sensor.</source>
        <translation>&lt;b&gt;Remarque&#xa0;:&lt;/b&gt; si la sonde d&apos;étalonnage a été connectée &lt;u&gt;après&lt;/u&gt; le lancement de cette application, il peut être nécessaire de redémarrer l&apos;application pour que la sonde soit détectée.</translation>
    </message>
    <message>
        <source>Average low luminance measurements</source>
        <translation>Moyenner les mesures à faible luminance</translation>
    </message>
    <message>
        <source>Improves the accuracy of low luminance measurments by taking several measurements and averaging them. Selecting this option will increase the monitor calibration time.</source>
        <translation>Améliore la précision des mesures à faible luminance en effectuant plusieurs mesures et en calculant leur moyenne. Cette option allonge la durée d&apos;étalonnage du moniteur.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Calibration and Profile steps:</source>
        <translation>Paliers d&apos;étalonnage et de profil&#xa0;:</translation>
    </message>
    <message>
        <source>Sets the number of steps used to measure the monitor grayscale during calibration and generation of the ICC profile. A larger number will generally result in a more accurate calibration, but will increase the calibration time. At least 16 steps are recommended and 32 is sufficient for most applications.</source>
        <translation>Définit le nombre de paliers utilisés pour mesurer les niveaux de gris du moniteur lors de l&apos;étalonnage et de la création du profil ICC. Un nombre plus élevé donne en général un étalonnage plus précis, mais allonge la durée d&apos;étalonnage. Au moins 16 paliers sont recommandés&#xa0;; 32 suffisent pour la plupart des usages.</translation>
    </message>
    <message>
        <source>Recalibration Reminder Period:</source>
        <translation>Rappel de réétalonnage&#xa0;:</translation>
    </message>
    <message>
        <source>Sets the duration after calibration until a reminder to re-calibrate the monitor will be displayed when the application is launched.</source>
        <translation>Définit le délai après l&apos;étalonnage au terme duquel un rappel de réétalonnage du moniteur s&apos;affiche au lancement de l&apos;application.</translation>
    </message>
    <message>
        <source>Calibration Priority:</source>
        <translation>Priorité d&apos;étalonnage&#xa0;:</translation>
    </message>
    <message>
        <source>Maximize Contrast Ratio</source>
        <translation>Maximiser le rapport de contraste</translation>
    </message>
    <message>
        <source>Minimizes the calibrated Black Level of the monitor (and hence maximizes the Contrast Ratio) at the expense of color tracking near absolute black. The color temperature of absolute black of most displays is close to D65.</source>
        <translation>Réduit au minimum le niveau de noir étalonné du moniteur (et maximise donc le rapport de contraste) au détriment de l&apos;équilibre des gris près du noir absolu. La température de couleur du noir absolu de la plupart des écrans est proche de D65.</translation>
    </message>
    <message>
        <source>Best grayscale color tracking</source>
        <translation>Meilleur équilibre des gris</translation>
    </message>
    <message>
        <source>Improves the color tracking (grayscale) of the monitor near absolute black at the expense of a slightly increased Black Level (and hence reduced Contrast Ratio). This option may provide better results if the display is used in very dark environments and if the target white point not close to D65. This option will &lt;u&gt;not&lt;/u&gt; be used if a calibration Target with a Contrast Ratio of other than &lt;i&gt;Default&lt;/i&gt; is selected.</source>
        <translation>Améliore l&apos;équilibre des gris du moniteur près du noir absolu au prix d&apos;un niveau de noir légèrement plus élevé (et donc d&apos;un rapport de contraste plus faible). Cette option peut donner de meilleurs résultats si l&apos;écran est utilisé dans un environnement très sombre et si le point blanc cible n&apos;est pas proche de D65. Cette option &lt;u&gt;n&apos;est pas&lt;/u&gt; utilisée si la cible d&apos;étalonnage sélectionnée a un rapport de contraste autre que &lt;i&gt;Par défaut&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>Extended luminance stabilization time</source>
        <translation>Temps de stabilisation de la luminance prolongé</translation>
    </message>
    <message>
        <source>Increases the waiting time for the display to stabilize while the luminance is being adjusted. This option can be used if necessary to increase the accuracy of the luminance adjustment when a Target with a Specific Level of Intensity is used. It may &lt;u&gt;significantly&lt;/u&gt; increase the calibration time, and is normally only useful when a very low Intensity value is used.</source>
        <translation>Allonge le temps d&apos;attente nécessaire à la stabilisation de l&apos;écran pendant l&apos;ajustement de la luminance. Si nécessaire, cette option peut améliorer la précision de l&apos;ajustement de la luminance lorsqu&apos;une cible avec un niveau d&apos;intensité spécifique est utilisée. Elle peut allonger &lt;u&gt;considérablement&lt;/u&gt; la durée d&apos;étalonnage et n&apos;est normalement utile qu&apos;avec une valeur d&apos;intensité très faible.</translation>
    </message>
    <message>
        <source>Set video card LUTs to linear using:</source>
        <translation>Rendre linéaires les LUT de la carte graphique via&#xa0;:</translation>
    </message>
    <message>
        <source>XRandR protocol</source>
        <translation>Protocole XRandR</translation>
    </message>
    <message>
        <source>XF86VIDMODE protocol</source>
        <translation>Protocole XF86VIDMODE</translation>
    </message>
    <message>
        <source>Use Test LUT in the Display Configuration dialog to test which protocol is supported on this system.</source>
        <translation>Utilisez «&#xa0;Tester la LUT&#xa0;» dans la boîte de dialogue «&#xa0;Configuration des écrans&#xa0;» pour vérifier quel protocole est pris en charge par ce système.</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Profil ICC</translation>
    </message>
    <message>
        <source>Generate ICC Profile after calibration</source>
        <translation>Générer le profil ICC après l&apos;étalonnage</translation>
    </message>
    <message>
        <source>If the applications you use do not take advantage of an ICC display profile, you can deselect this option to skip the generation of the profile when the display is calibrated.</source>
        <translation>Si les applications que vous utilisez n&apos;exploitent pas de profil ICC d&apos;écran, vous pouvez désactiver cette option pour ne pas générer de profil lors de l&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Set as Windows Color Management System Monitor Profile</source>
        <translation>Définir comme profil de moniteur du système de gestion des couleurs de Windows</translation>
    </message>
    <message>
        <source>Automatically selects and associates the generated ICC monitor profile with the Color Management System (CMS).</source>
        <translation>Sélectionne automatiquement le profil ICC de moniteur généré et l&apos;associe au système de gestion des couleurs (CMS).</translation>
    </message>
    <message>
        <source>ICC Profile file name:</source>
        <translation>Nom du fichier de profil ICC&#xa0;:</translation>
    </message>
    <message>
        <source>Set automatically</source>
        <translation>Défini automatiquement</translation>
    </message>
    <message>
        <source>Prompt for file name and description</source>
        <translation>Demander le nom du fichier et la description</translation>
    </message>
    <message>
        <source>Storage Location:</source>
        <translation>Emplacement de stockage&#xa0;:</translation>
    </message>
    <message>
        <source>Per user of this computer</source>
        <translation>Propre à chaque utilisateur de cet ordinateur</translation>
    </message>
    <message>
        <source>Shared by all users of this computer</source>
        <translation>Partagé par tous les utilisateurs de cet ordinateur</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>Enregistrer dans&#xa0;:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Sélectionner...</translation>
    </message>
    <message>
        <source>Source of primary color chromaticities for ICC Profile:</source>
        <translation>Source des chromaticités des primaires pour le profil ICC&#xa0;:</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatique (recommandé)</translation>
    </message>
    <message>
        <source>Automatically selects the optimal setting based on the display monitor type and Target Color Gamut.</source>
        <translation>Sélectionne automatiquement le réglage optimal selon le type de moniteur et le gamut de la cible.</translation>
    </message>
    <message>
        <source>Calibration sensor measurements</source>
        <translation>Mesures de la sonde d&apos;étalonnage</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Uses the measurements taken by the color sensor to encode the color gamut information in the ICC profile generated. This setting is suitable for all sensors on &lt;span style=&quot; text-decoration: underline;&quot;&gt;standard gamut&lt;/span&gt; displays when using a Native Color Gamut Target. Some sensors are inaccurate when measuring wide color gamut displays and this may cause color shifts when viewing images in color managed applications.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Utilise les mesures effectuées par la sonde colorimétrique pour encoder les informations de gamut dans le profil ICC généré. Ce réglage convient à toutes les sondes sur les écrans à &lt;span style=&quot; text-decoration: underline;&quot;&gt;gamut standard&lt;/span&gt; lorsqu&apos;une cible de gamut natif est utilisée. Certaines sondes sont imprécises sur les écrans à gamut étendu, ce qui peut provoquer des dérives de couleur dans les applications gérant les couleurs.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Factory measurements</source>
        <translation>Mesures d&apos;usine</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Uses factory measurements and internal calculations to encode the color gamut information in the generated ICC profile. These measurements may be more accurate than those of some color sensors when measuring &lt;span style=&quot; text-decoration: underline;&quot;&gt;wide color gamut&lt;/span&gt; displays. This should be used when non-Native Color Gamut Targets are used.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Utilise les mesures d&apos;usine et des calculs internes pour encoder les informations de gamut dans le profil ICC généré. Sur les écrans à &lt;span style=&quot; text-decoration: underline;&quot;&gt;gamut étendu&lt;/span&gt;, ces mesures peuvent être plus précises que celles de certaines sondes colorimétriques. Ce réglage est à utiliser avec des cibles de gamut non natif.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Luminance Units:</source>
        <translation>Unités de luminance&#xa0;:</translation>
    </message>
    <message>
        <source>Candelas</source>
        <translation>Candelas</translation>
    </message>
    <message>
        <source>Foot Lamberts</source>
        <translation>Foot-lamberts</translation>
    </message>
    <message>
        <source>&lt;html&gt;Automatically loads the most recent Monitor Caibration Settings when a different Target is selected (if available).&lt;/html&gt;</source>
        <translation>&lt;html&gt;Charge automatiquement les réglages d&apos;étalonnage du moniteur les plus récents lorsqu&apos;une autre cible est sélectionnée (s&apos;ils existent).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatically load settings on Target change</source>
        <translation>Charger automatiquement les réglages au changement de cible</translation>
    </message>
    <message>
        <source>Automatically loads the most recent Monitor Caibration Settings when a different Target is selected (if a calibration for that Target has been performed previously).</source>
        <translation>Charge automatiquement les réglages d&apos;étalonnage du moniteur les plus récents lorsqu&apos;une autre cible est sélectionnée (si cette cible a déjà été étalonnée).</translation>
    </message>
    <message>
        <source>Confirm display calibration status each time a user logs in</source>
        <translation>Vérifier l&apos;état d&apos;étalonnage de l&apos;écran à chaque ouverture de session</translation>
    </message>
    <message>
        <source>Queries the display monitor each time a user logs in to see if any of the settings have changed since the last calibration, and also makes sure the display&apos;s ICC Profile is correctly installed. If the settings have been changed, a warning message will be displayed.</source>
        <translation>Interroge le moniteur à chaque ouverture de session pour vérifier si des réglages ont changé depuis le dernier étalonnage, et s&apos;assure que le profil ICC de l&apos;écran est correctement installé. Si des réglages ont changé, un message d&apos;avertissement s&apos;affiche.</translation>
    </message>
    <message>
        <source>Confirm display calibration status each time application is launched</source>
        <translation>Vérifier l&apos;état d&apos;étalonnage de l&apos;écran à chaque lancement de l&apos;application</translation>
    </message>
    <message>
        <source>Queries the display monitor each time the application is launched to see if any of the settings have changed since the last calibration. If the settings have been changed, a warning message will be displayed, and the last calibration settings can be reset. Checking the monitor settings will take several seconds each time the application is launched.</source>
        <translation>Interroge le moniteur à chaque lancement de l&apos;application pour vérifier si des réglages ont changé depuis le dernier étalonnage. Si des réglages ont changé, un message d&apos;avertissement s&apos;affiche et les derniers réglages d&apos;étalonnage peuvent être rétablis. La vérification des réglages du moniteur prend quelques secondes à chaque lancement.</translation>
    </message>
    <message>
        <source>Delay loading of Lumenvale II Gamma Loader on Windows startup</source>
        <translation>Différer le chargement de Lumenvale II Gamma Loader au démarrage de Windows</translation>
    </message>
    <message>
        <source>Delays the loading of the Lumenvale II Gamma Loader when Windows starts by 60 seconds in order to allow other applications and utilities to initialize first. Select this option if you are experiencing monitor detection issues only when the Lumenvale II Gamma Loader runs as Windows starts.</source>
        <translation>Retarde de 60 secondes le chargement de Lumenvale II Gamma Loader au démarrage de Windows afin de laisser les autres applications et utilitaires s&apos;initialiser d&apos;abord. Sélectionnez cette option si vous rencontrez des problèmes de détection du moniteur uniquement lorsque Lumenvale II Gamma Loader s&apos;exécute au démarrage de Windows.</translation>
    </message>
    <message>
        <source>Automatically check for software updates</source>
        <translation>Rechercher automatiquement les mises à jour du logiciel</translation>
    </message>
    <message>
        <source>Automatically checks online every two weeks for software updates. Internet connection required.</source>
        <translation>Recherche en ligne des mises à jour du logiciel toutes les deux semaines. Connexion Internet requise.</translation>
    </message>
    <message>
        <source>User Interface Language:</source>
        <translation>Langue de l&apos;interface&#xa0;:</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Lock OSD (On Screen Display) controls when calibrated:</source>
        <translation>Verrouiller les commandes OSD (menu à l&apos;écran) après l&apos;étalonnage&#xa0;:</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>Ne pas verrouiller</translation>
    </message>
    <message>
        <source>Lock all except Brightness and Contrast</source>
        <translation>Tout verrouiller sauf la luminosité et le contraste</translation>
    </message>
    <message>
        <source>Lock all</source>
        <translation>Tout verrouiller</translation>
    </message>
    <message>
        <source>Selects if the display monitor&apos;s On Screen Display control buttons are locked when calibrated. Locking the controls can be useful to prevent accidental or unauthorized adjustment of the monitor once it is calibrated.</source>
        <translation>Indique si les boutons du menu à l&apos;écran (OSD) du moniteur sont verrouillés après l&apos;étalonnage. Le verrouillage permet d&apos;éviter tout réglage accidentel ou non autorisé du moniteur une fois étalonné.</translation>
    </message>
    <message>
        <source>Use Auto Luminance (if supported)</source>
        <translation>Utiliser la luminance auto (si prise en charge)</translation>
    </message>
    <message>
        <source>Enables the Auto Luminance feature on the display to increase the Intensity (brightness) stability by constantly compensating for luminance drift. This feature is only available on the Vindelaro, Vindelarix, Vindelomen, Vindelomix, and Vindeltrask models. This will &lt;u&gt;not&lt;/u&gt; be used for Targets with Maximum Possible Intensity selected, or if the Target Intensity level is near to or above the maximum possible Intensity of the display.</source>
        <translation>Active la fonction de luminance auto de l&apos;écran, qui améliore la stabilité de l&apos;intensité (luminosité) en compensant en permanence la dérive de luminance. Cette fonction n&apos;est disponible que sur les modèles Vindelaro, Vindelarix, Vindelomen, Vindelomix et Vindeltrask. Elle &lt;u&gt;n&apos;est pas&lt;/u&gt; utilisée pour les cibles dont l&apos;intensité est réglée sur «&#xa0;Maximum possible&#xa0;», ni si l&apos;intensité cible est proche ou au-delà de l&apos;intensité maximale possible de l&apos;écran.</translation>
    </message>
</context>
<context>
    <name>LW_Profile_Name_Description_DialogClass</name>
    <message>
        <source>ICC Color Profile Name and Description</source>
        <translation>Nom et description du profil couleur ICC</translation>
    </message>
    <message>
        <source>Profile File Name:</source>
        <translation>Nom du fichier de profil&#xa0;:</translation>
    </message>
    <message>
        <source>Set Description to File Name</source>
        <translation>Utiliser le nom du fichier comme description</translation>
    </message>
    <message>
        <source>Profile Description:</source>
        <translation>Description du profil&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LW_colorimeter_dialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
</context>
<context>
    <name>LW_colorimeter_dialogClass</name>
    <message>
        <source>Lumenvale Colorimeter</source>
        <translation>Colorimètre Lumenvale</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>CIE XYZ</source>
        <translation>CIE XYZ</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X&#xa0;:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y&#xa0;:</translation>
    </message>
    <message>
        <source>Z:</source>
        <translation>Z&#xa0;:</translation>
    </message>
    <message>
        <source>CIE xyY</source>
        <translation>CIE xyY</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x&#xa0;:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y&#xa0;:</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>- K</source>
        <translation>- K</translation>
    </message>
    <message>
        <source>Sample Color</source>
        <translation>Couleur de la plage</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rouge&#xa0;:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Vert&#xa0;:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Bleu&#xa0;:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Sélecteur de couleur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Zone de mesure</translation>
    </message>
</context>
<context>
    <name>LW_dicom_graph</name>
    <message>
        <source>Digital Driving Level</source>
        <translation>Niveau de commande numérique</translation>
    </message>
    <message>
        <source>JND per DDL</source>
        <translation>JND par DDL</translation>
    </message>
    <message>
        <source>JND Index</source>
        <translation>Indice JND</translation>
    </message>
    <message>
        <source>dL/L for a JND</source>
        <translation>dL/L par JND</translation>
    </message>
</context>
<context>
    <name>LW_edit_target_dialog</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>%1:1</source>
        <translation>%1:1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Black Level: </source>
        <translation>Niveau de noir&#xa0;: </translation>
    </message>
</context>
<context>
    <name>LW_edit_target_dialogClass</name>
    <message>
        <source>Edit Calibration Target</source>
        <translation>Modifier la cible d&apos;étalonnage</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Color Temp:</source>
        <translation>Temp. couleur&#xa0;:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>CIE xy:</source>
        <translation>CIE xy&#xa0;:</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>&lt;html&gt;Calibrates the display Intensity to the maximum possible value.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Étalonne l&apos;intensité de l&apos;écran à la valeur maximale possible.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum Possible</source>
        <translation>Maximum possible</translation>
    </message>
    <message>
        <source>&lt;html&gt;Calibrates the display Intensity to a specific value.&lt;br&gt;&lt;br&gt;If this Intensity can not be achieved then the display will be calibrated to the closest possible Intensity.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Étalonne l&apos;intensité de l&apos;écran à une valeur spécifique.&lt;br&gt;&lt;br&gt;Si cette intensité ne peut pas être atteinte, l&apos;écran est étalonné à l&apos;intensité la plus proche possible.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Specific Level</source>
        <translation>Niveau spécifique</translation>
    </message>
    <message>
        <source>cd/m²</source>
        <translation>cd/m²</translation>
    </message>
    <message>
        <source>Contrast Ratio (Black Level)</source>
        <translation>Rapport de contraste (niveau de noir)</translation>
    </message>
    <message>
        <source>&lt;html&gt;Sets the display&apos;s target Contrast Ratio (ratio of white to black luminance).&lt;br&gt;&lt;br&gt;&quot;Monitor Default&quot; will achieve the highest possible contrast ratio.&lt;br&gt;&lt;br&gt;The maximum contrast ratio is limited by the monitor characteristics.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Définit le rapport de contraste cible de l&apos;écran (rapport entre les luminances du blanc et du noir).&lt;br&gt;&lt;br&gt;«&#xa0;Par défaut (moniteur)&#xa0;» permet d&apos;obtenir le rapport de contraste le plus élevé possible.&lt;br&gt;&lt;br&gt;Le rapport de contraste maximal est limité par les caractéristiques du moniteur.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>&lt;html&gt;Doesn&apos;t apply any corrections to the monitor&apos;s Native response curves.&lt;/html&gt;</source>
        <translation>&lt;html&gt;N&apos;applique aucune correction aux courbes de réponse natives du moniteur.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Monitor Native Gamma</source>
        <translation>Gamma natif du moniteur</translation>
    </message>
    <message>
        <source>Gamma Curve Value</source>
        <translation>Valeur de gamma</translation>
    </message>
    <message>
        <source>&lt;html&gt;Digital Imaging and Communications in Medicine response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Courbe de réponse DICOM (Digital Imaging and Communications in Medicine).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>DICOM Curve</source>
        <translation>Courbe DICOM</translation>
    </message>
    <message>
        <source>&lt;html&gt;Applies a Scale Factor to the Black Level and Intensity measurements used to calculate the DICOM response curve.&lt;br&gt;&lt;br&gt;This option can be used if the display is not going to be re-calibrated for several months.&lt;br&gt;&lt;br&gt;See the User&apos;s Guide for more information.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Applique un facteur d&apos;échelle aux mesures du niveau de noir et de l&apos;intensité utilisées pour calculer la courbe de réponse DICOM.&lt;br&gt;&lt;br&gt;Cette option peut être utilisée si l&apos;écran ne doit pas être réétalonné pendant plusieurs mois.&lt;br&gt;&lt;br&gt;Pour plus d&apos;informations, consultez le guide de l&apos;utilisateur.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Scale Factor</source>
        <translation>Utiliser un facteur d&apos;échelle</translation>
    </message>
    <message>
        <source>&lt;html&gt;Rec. ITU-R BT.1886 response curve for flat panel displays used in HDTV studio production.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Courbe de réponse Rec. UIT-R BT.1886 pour les écrans plats utilisés en production TVHD en studio.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>BT.1886</source>
        <translation>BT.1886</translation>
    </message>
    <message>
        <source>Custom Curve</source>
        <translation>Courbe personnalisée</translation>
    </message>
    <message>
        <source>&lt;html&gt;Opens the Edit dialog for configuring a custom shaped Target Curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Ouvre la boîte de dialogue de modification d&apos;une courbe cible de forme personnalisée.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Gamut</translation>
    </message>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>Correction couleur 6 axes</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>LW_gamut_graph</name>
    <message>
        <source>CIE 1931 xy</source>
        <translation>CIE 1931 xy</translation>
    </message>
    <message>
        <source>CIE 1976 u&apos;v&apos;</source>
        <translation>CIE 1976 u&apos;v&apos;</translation>
    </message>
</context>
<context>
    <name>LW_monitor_settings_dialogClass</name>
    <message>
        <source>Monitor Settings</source>
        <translation>Réglages du moniteur</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>Voyant d&apos;alimentation</translation>
    </message>
    <message>
        <source>&lt;html&gt;Sets the color of the Power LED indicator.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Définit la couleur du voyant d&apos;alimentation.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>LED Color:</source>
        <translation>Couleur du voyant&#xa0;:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>LED Brightness:</source>
        <translation>Luminosité du voyant&#xa0;:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>&lt;html&gt;Adjusts the brightness of the Power LED Indicator.&lt;br&gt;&lt;br&gt;Reduce the brightness as necessary in dim lighting environments if the LED is distracting.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Règle la luminosité du voyant d&apos;alimentation.&lt;br&gt;&lt;br&gt;Si le voyant vous gêne dans un environnement peu éclairé, réduisez sa luminosité.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>&lt;html&gt;Adjusts the level of screen uniformity correction applied.&lt;br&gt;&lt;br&gt;Higher settings will improve the screen uniformity at the expense of screen brightness.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Règle le niveau de correction d&apos;uniformité de l&apos;écran.&lt;br&gt;&lt;br&gt;Des niveaux plus élevés améliorent l&apos;uniformité de l&apos;écran au détriment de sa luminosité.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Veltrona (Screen Uniformity Correction)</source>
        <translation>Veltrona (correction d&apos;uniformité de l&apos;écran)</translation>
    </message>
    <message>
        <source>&lt;html&gt;Turns the Veltrona screen uniformity correction on or off.&lt;br&gt;&lt;br&gt;Turning it on will improve the screen uniformity at the expense of some screen brightness.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Active ou désactive la correction d&apos;uniformité de l&apos;écran Veltrona.&lt;br&gt;&lt;br&gt;L&apos;activer améliore l&apos;uniformité de l&apos;écran au prix d&apos;une légère perte de luminosité.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Veltrona</source>
        <translation>Utiliser Veltrona</translation>
    </message>
    <message>
        <source>Correction Level:</source>
        <translation>Niveau de correction&#xa0;:</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>White Screen Background</source>
        <translation>Arrière-plan blanc</translation>
    </message>
</context>
<context>
    <name>LW_test_pattern_dialogClass</name>
    <message>
        <source>Test Pattern</source>
        <translation>Mire</translation>
    </message>
    <message>
        <source>Previous Test Pattern</source>
        <translation>Mire précédente</translation>
    </message>
    <message>
        <source>[</source>
        <translation>[</translation>
    </message>
    <message>
        <source>Next Test Pattern</source>
        <translation>Mire suivante</translation>
    </message>
    <message>
        <source>]</source>
        <translation>]</translation>
    </message>
    <message>
        <source>Close Test Pattern</source>
        <translation>Fermer la mire</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
</context>
<context>
    <name>LW_test_pattern_widget</name>
    <message>
        <source>TG18-QC Pattern</source>
        <translation>Mire TG18-QC</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>25% Gray</source>
        <translation>Gris 25&#xa0;%</translation>
    </message>
    <message>
        <source>50% Gray</source>
        <translation>Gris 50&#xa0;%</translation>
    </message>
    <message>
        <source>75% Gray</source>
        <translation>Gris 75&#xa0;%</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Color and Grayscale wedges</source>
        <translation>Gammes de couleurs et de gris</translation>
    </message>
    <message>
        <source>Greyscale wedge</source>
        <translation>Gamme de gris</translation>
    </message>
    <message>
        <source>Double 100% Grayscale wedges</source>
        <translation>Doubles gammes de gris 100&#xa0;%</translation>
    </message>
    <message>
        <source>Double 25% Grayscale wedges</source>
        <translation>Doubles gammes de gris 25&#xa0;%</translation>
    </message>
    <message>
        <source>Black Quality Control</source>
        <translation>Contrôle qualité du noir</translation>
    </message>
    <message>
        <source>White Quality Control</source>
        <translation>Contrôle qualité du blanc</translation>
    </message>
    <message>
        <source>:/images/Resources/it8-6.png</source>
        <translation>:/images/Resources/it8-6.png</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;b&gt;&lt;font COLOR=white&gt;%1&lt;/font&gt;&lt;/b&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;b&gt;&lt;font COLOR=white&gt;%1&lt;/font&gt;&lt;/b&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;b&gt;&lt;font COLOR=black&gt;%1&lt;/font&gt;&lt;/b&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;b&gt;&lt;font COLOR=black&gt;%1&lt;/font&gt;&lt;/b&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;b&gt;&lt;font COLOR=red&gt;%1&lt;/font&gt;&lt;/b&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;b&gt;&lt;font COLOR=red&gt;%1&lt;/font&gt;&lt;/b&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;b&gt;&lt;font COLOR=yellow&gt;%1&lt;/font&gt;&lt;/b&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;b&gt;&lt;font COLOR=yellow&gt;%1&lt;/font&gt;&lt;/b&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;font COLOR=yellow&gt;%1&lt;/font&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;font COLOR=yellow&gt;%1&lt;/font&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pattern #%1: %2</source>
        <translation>Mire n°&#xa0;%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>MasterControl</name>
    <message>
        <source>&lt;br&gt;Detected </source>
        <comment>splashscreen message when monitor detected</comment>
        <translation>&lt;br&gt;Détecté&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;br&gt;Detecting displays...</source>
        <comment>splashscreen message when looking for display</comment>
        <translation>&lt;br&gt;Détection des écrans...</translation>
    </message>
    <message>
        <source>&lt;br&gt;Detecting calibration sensor...</source>
        <comment>splashscreen message when looking for sensor</comment>
        <translation>&lt;br&gt;Détection de la sonde d&apos;étalonnage...</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;No calibration sensor detected</source>
        <comment>splashscreen message when no sensor detected</comment>
        <translation>&lt;br&gt;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;Aucune sonde d&apos;étalonnage détectée</translation>
    </message>
    <message>
        <source>&lt;br&gt;Detected </source>
        <comment>splashscreen message when sensor detected</comment>
        <translation>&lt;br&gt;Détecté&#xa0;: </translation>
    </message>
</context>
<context>
    <name>MyCustomMessageBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message numerus="yes">
        <source>Closes in %n second(s)</source>
        <comment>time in second(s)</comment>
        <translation>
            <numerusform>Fermeture dans %n seconde</numerusform>
            <numerusform>Fermeture dans %n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Plotter</name>
    <message>
        <source>&lt;html&gt;Zooms in.&lt;br&gt;Click and drag in the graph to select the region to zoom in on.&lt;br&gt;Use the keyboard arrow keys to pan around.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zoom avant.&lt;br&gt;Cliquez et faites glisser dans le graphique pour sélectionner la zone à agrandir.&lt;br&gt;Utilisez les touches fléchées du clavier pour vous déplacer.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Zooms out.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zoom arrière.&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Lumenvale II</source>
        <comment>STR_RES_ID_APPLICATION_NAME</comment>
        <translation>Lumenvale II</translation>
    </message>
    <message>
        <source>Target Files (*.tgt)</source>
        <comment>STR_RES_ID_TARGET_FILE_FILTER</comment>
        <translation>Fichiers cible (*.tgt)</translation>
    </message>
    <message>
        <source>.tgt</source>
        <comment>STR_RES_ID_TARGET_FILE_EXTENSION</comment>
        <translation>.tgt</translation>
    </message>
    <message>
        <source>Open Target File</source>
        <comment>STR_RES_ID_OPEN_TARGET_FILE_DIALOG_TITLE</comment>
        <translation>Ouvrir un fichier cible</translation>
    </message>
    <message>
        <source>Save Target File</source>
        <comment>STR_RES_ID_SAVE_TARGET_FILE_DIALOG_TITLE</comment>
        <translation>Enregistrer le fichier cible</translation>
    </message>
    <message>
        <source>.mcs</source>
        <comment>STR_RES_ID_MCS_FILE_EXTENSION</comment>
        <translation>.mcs</translation>
    </message>
    <message>
        <source>/Targets/</source>
        <comment>STR_RES_ID_DEFAULT_TARGET_FILE_FOLDER_NAME</comment>
        <translation>/Targets/</translation>
    </message>
    <message>
        <source>/Calibration Settings/</source>
        <comment>STR_RES_ID_DEFAULT_MCS_FILE_FOLDER_NAME</comment>
        <translation>/Calibration Settings/</translation>
    </message>
    <message>
        <source>Kyv</source>
        <comment>STR_RES_ID_COMPANY_NAME</comment>
        <translation>Kyv</translation>
    </message>
    <message>
        <source>config.dat</source>
        <comment>STR_RES_ID_SETTINGS_FILE_NAME</comment>
        <translation>config.dat</translation>
    </message>
    <message>
        <source>:/images/Resources/splashlw.png</source>
        <comment>STR_RES_ID_SPLASHSCREEN_FILE_NAME</comment>
        <translation>:/images/Resources/splashlw.png</translation>
    </message>
    <message>
        <source>Copyright (c) Lumenvale contributors</source>
        <comment>STR_RES_ID_ICC_PROFILE_COPYRIGHT_TEXT</comment>
        <translation>Copyright (c) Lumenvale contributors</translation>
    </message>
    <message>
        <source>None</source>
        <comment>STR_RES_ID_MONITOR_CONFIGURATION_MONITORS_NONE</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>.icc</source>
        <comment>STR_RES_ID_ICC_FILE_EXTENSION</comment>
        <translation>.icc</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>STR_RES_ID_UNKNOWN_DISPLAY_NAME</comment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Unknown Display</source>
        <comment>STR_RES_ID_UNKNOWN_DISPLAY_NAME_AND_DISPLAY</comment>
        <translation>Écran inconnu</translation>
    </message>
    <message>
        <source>Unknown Error #%1</source>
        <comment>STR_RES_ID_ERROR_UNKNOWN_ERROR</comment>
        <translation>Erreur inconnue n°&#xa0;%1</translation>
    </message>
    <message>
        <source>Error: Unable to open file.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_OPEN_FILE</comment>
        <translation>Erreur&#xa0;: impossible d&apos;ouvrir le fichier.</translation>
    </message>
    <message>
        <source>Error: The file appears to be an invalid format.</source>
        <comment>STR_RES_ID_ERROR_INVALID_FILE_DATA</comment>
        <translation>Erreur&#xa0;: le format du fichier semble non valide.</translation>
    </message>
    <message>
        <source>Error: The file appears to be an invalid version.</source>
        <comment>STR_RES_ID_ERROR_INVALID_FILE_VERSION</comment>
        <translation>Erreur&#xa0;: la version du fichier semble non valide.</translation>
    </message>
    <message>
        <source>Error: Unable to save file.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_SAVE_FILE</comment>
        <translation>Erreur&#xa0;: impossible d&apos;enregistrer le fichier.</translation>
    </message>
    <message>
        <source>No calibration sensor was detected. Please check that the device is properly connected and close any other application that may be currently using the device.&lt;br&gt;&lt;br&gt;Click the Auto-Detect button in the Preferences dialog to try and detect the device again.&lt;br&gt;&lt;br&gt;If the device is still not detected, try closing and restarting this application.</source>
        <comment>STR_RES_ID_ERROR_NO_SENSOR</comment>
        <translation>Aucune sonde d&apos;étalonnage n&apos;a été détectée. Vérifiez que l&apos;appareil est correctement connecté et fermez toute autre application susceptible de l&apos;utiliser.&lt;br&gt;&lt;br&gt;Cliquez sur «&#xa0;Détection automatique&#xa0;» dans la boîte de dialogue «&#xa0;Préférences&#xa0;» pour tenter de détecter à nouveau l&apos;appareil.&lt;br&gt;&lt;br&gt;Si l&apos;appareil n&apos;est toujours pas détecté, fermez puis relancez cette application.</translation>
    </message>
    <message>
        <source>No calibration sensor was detected. Please check that the device is properly connected and close any other application that may be currently using the device.&lt;br&gt;&lt;br&gt;Also try reconnecting the USB cable. If the sensor is still not detected try closing and restarting this application.&lt;br&gt;&lt;br&gt;Do you want to try and re-detect the calibration sensor?</source>
        <comment>STR_RES_ID_ERROR_NO_SENSOR_RETRY_DETECT</comment>
        <translation>Aucune sonde d&apos;étalonnage n&apos;a été détectée. Vérifiez que l&apos;appareil est correctement connecté et fermez toute autre application susceptible de l&apos;utiliser.&lt;br&gt;&lt;br&gt;Essayez aussi de rebrancher le câble USB. Si la sonde n&apos;est toujours pas détectée, fermez puis relancez cette application.&lt;br&gt;&lt;br&gt;Voulez-vous essayer de détecter à nouveau la sonde d&apos;étalonnage&#xa0;?</translation>
    </message>
    <message>
        <source>Error: No supported monitor</source>
        <comment>STR_RES_ID_ERROR_NO_MONITOR</comment>
        <translation>Erreur&#xa0;: aucun moniteur pris en charge</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the calibration sensor.  Please make sure the device is properly connected and try again. It may be necessary to restart this application if the sensor was disconnected.</source>
        <comment>STR_RES_ID_ERROR_CANT_COMMUNICATE_WITH_SENSOR</comment>
        <translation>Une erreur s&apos;est produite lors de la communication avec la sonde d&apos;étalonnage. Vérifiez que l&apos;appareil est correctement connecté et réessayez. Si la sonde a été déconnectée, il peut être nécessaire de redémarrer cette application.</translation>
    </message>
    <message>
        <source>Error: The color measured appears to be invalid. Please make sure the calibration sensor is properly located on the screen and try again.</source>
        <comment>STR_RES_ID_ERROR_INVALID_COLOR_MEASUREMENT</comment>
        <translation>Erreur&#xa0;: la couleur mesurée semble non valide. Vérifiez que la sonde d&apos;étalonnage est correctement placée sur l&apos;écran et réessayez.</translation>
    </message>
    <message>
        <source>The operation has been canceled.</source>
        <comment>STR_RES_ID_ERROR_OPERATION_CANCELED_BY_USER</comment>
        <translation>L&apos;opération a été annulée.</translation>
    </message>
    <message>
        <source>Error: An error occurred while zero calibrating the calibration sensor. Make sure no light is reaching the sensor and try again.</source>
        <comment>STR_RES_ID_ERROR_ERROR_ZERO_CALIBRATING_SENSOR</comment>
        <translation>Erreur&#xa0;: une erreur s&apos;est produite lors de l&apos;étalonnage du zéro de la sonde d&apos;étalonnage. Vérifiez qu&apos;aucune lumière n&apos;atteint la sonde et réessayez.</translation>
    </message>
    <message>
        <source>Error: An error occurred while adjusting the white point.</source>
        <comment>STR_RES_ID_ERROR_WHITE_POINT_ADJUSTMENT_FAILED</comment>
        <translation>Erreur&#xa0;: une erreur s&apos;est produite lors de l&apos;ajustement du point blanc.</translation>
    </message>
    <message>
        <source>Error: An error occurred while adjusting the display intensity.</source>
        <comment>STR_RES_ID_ERROR_LUMINANCE_ADJUSTMENT_FAILED</comment>
        <translation>Erreur&#xa0;: une erreur s&apos;est produite lors de l&apos;ajustement de l&apos;intensité de l&apos;écran.</translation>
    </message>
    <message>
        <source>Error: Unable to save the ICC profile.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_CREATE_ICC_PROFILE</comment>
        <translation>Erreur&#xa0;: impossible d&apos;enregistrer le profil ICC.</translation>
    </message>
    <message>
        <source>Error: Unable to calculate the display correction LUT.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_CREATE_CORRECTION_CURVES (should never see)</comment>
        <translation>Erreur&#xa0;: impossible de calculer la LUT de correction de l&apos;écran.</translation>
    </message>
    <message>
        <source>Error: An error occurred while creating the display profile.
</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_SAVE_ICC_PROFILE</comment>
        <translation>Erreur&#xa0;: une erreur s&apos;est produite lors de la création du profil d&apos;écran.
</translation>
    </message>
    <message>
        <source>Error: Unable to associate ICC profile with display.
</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_SET_SYSTEM_PROFILE</comment>
        <translation>Erreur&#xa0;: impossible d&apos;associer le profil ICC à l&apos;écran.
</translation>
    </message>
    <message>
        <source>Error %1: An error occurred while communicating with the display monitor.&lt;br&gt;&lt;br&gt;Please retry the last operation.&lt;br&gt;&lt;br&gt;If this problem continues, please check the README file included with the software and Kyv website for any specific compatibility issues with your hardware configuration.</source>
        <comment>STR_RES_ID_ERROR_COMMUNICATING_WITH_MONITOR</comment>
        <translation>Erreur %1&#xa0;: une erreur s&apos;est produite lors de la communication avec le moniteur.&lt;br&gt;&lt;br&gt;Veuillez réessayer la dernière opération.&lt;br&gt;&lt;br&gt;Si le problème persiste, consultez le fichier README fourni avec le logiciel et le site Web de Kyv pour connaître les éventuels problèmes de compatibilité propres à votre configuration matérielle.</translation>
    </message>
    <message>
        <source>An error occurred while restoring the monitor settings.</source>
        <comment>STR_RES_ID_ERROR_RESTORING_SETTINGS</comment>
        <translation>Une erreur s&apos;est produite lors de la restauration des réglages du moniteur.</translation>
    </message>
    <message>
        <source>One or more displays are currently not calibrated. Click OK to Exit or Cancel to return.</source>
        <comment>STR_RES_ID_ERROR_NOT_ALL_DISPLAYS_CALIBRATED</comment>
        <translation>Un ou plusieurs écrans ne sont pas étalonnés. Cliquez sur OK pour quitter ou sur Annuler pour revenir.</translation>
    </message>
    <message>
        <source>Error: File contains more than 256 data points.</source>
        <comment>STR_RES_ID_ERROR_FILE_CONTAINS_TOO_MANY_POINTS</comment>
        <translation>Erreur&#xa0;: le fichier contient plus de 256 points.</translation>
    </message>
    <message>
        <source>Error: File contains invalid data.</source>
        <comment>STR_RES_ID_ERROR_FILE_CONTAINS_INVALID_DATA</comment>
        <translation>Erreur&#xa0;: le fichier contient des données non valides.</translation>
    </message>
    <message>
        <source>Error: File does not contain enough data points.</source>
        <comment>STR_RES_ID_ERROR_FILE_DOESNT_CONTAIN_ENOUGH_POINTS</comment>
        <translation>Erreur&#xa0;: le fichier ne contient pas assez de points.</translation>
    </message>
    <message>
        <source>Error: Data points are not monotonic.</source>
        <comment>STR_RES_ID_ERROR_FILE_DATA_IS_NOT_MONOTONIC</comment>
        <translation>Erreur&#xa0;: les points ne sont pas monotones.</translation>
    </message>
    <message>
        <source>Warning! The display is not currently in a calibrated state.</source>
        <comment>STR_RES_ID_ERROR_DISPLAY_NOT_CALIBRATED</comment>
        <translation>Attention&#xa0;! L&apos;écran n&apos;est pas étalonné actuellement.</translation>
    </message>
    <message>
        <source>The instrument dial is not set to the correct position. Please check the dial position.
</source>
        <comment>STR_RES_ID_ERROR_SENSOR_SET_TO_WRONG_SETTING</comment>
        <translation>Le sélecteur de l&apos;instrument n&apos;est pas dans la bonne position. Vérifiez la position du sélecteur.
</translation>
    </message>
    <message>
        <source>The current user does not have file write permissions to the default ICC Color Profile storage location:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;The ICC Color Profile will not be generated. &lt;br&gt;&lt;br&gt;The default ICC Color Profile storage location can be changed in the Preferences dialog.&lt;br&gt;&lt;br&gt;Do you want to proceed anyway?</source>
        <comment>STR_RES_ICC_PROFILE_PERMISSIONS_WARNING</comment>
        <translation>L&apos;utilisateur actuel n&apos;a pas les droits d&apos;écriture sur l&apos;emplacement d&apos;enregistrement par défaut des profils couleur ICC&#xa0;:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;Le profil couleur ICC ne sera pas généré. &lt;br&gt;&lt;br&gt;L&apos;emplacement d&apos;enregistrement par défaut des profils couleur ICC peut être modifié dans la boîte de dialogue «&#xa0;Préférences&#xa0;».&lt;br&gt;&lt;br&gt;Voulez-vous continuer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>The Visual Match patch color has been adjusted but has not yet been measured. Do you want to measure it now so the custom White Point will be updated?</source>
        <comment>STR_RES_ID_CUSTOM_WHITE_POINT_NOT_MEASURED_QUESTION</comment>
        <translation>La couleur de la plage de correspondance visuelle a été ajustée mais pas encore mesurée. Voulez-vous la mesurer maintenant pour mettre à jour le point blanc personnalisé&#xa0;?</translation>
    </message>
    <message>
        <source>The white point coordinates entered are outside the normal range of values and may &lt;u&gt;cause the calibration to fail&lt;/u&gt;. Are you sure you want to use these values?</source>
        <comment>STR_RES_ID_CUSTOM_WHITE_POINT_OUT_OF_RANGE</comment>
        <translation>Les coordonnées du point blanc saisies sont en dehors de la plage de valeurs normale et risquent de &lt;u&gt;faire échouer l&apos;étalonnage&lt;/u&gt;. Voulez-vous vraiment utiliser ces valeurs&#xa0;?</translation>
    </message>
    <message>
        <source>Would you like use the measured intensity of %L1 as the Intensity value for this Target?</source>
        <comment>STR_RES_ID_CUSTOM_WHITE_POINT_USE_MEASURED_LUMINANCE_VALUE</comment>
        <translation>Voulez-vous utiliser l&apos;intensité mesurée de %L1 comme valeur d&apos;intensité pour cette cible&#xa0;?</translation>
    </message>
    <message>
        <source>Error: Unable to retrieve latest version information. %1.</source>
        <comment>STR_RES_ID_ERROR_CANT_GET_UPDATE_INFORMATION</comment>
        <translation>Erreur&#xa0;: impossible d&apos;obtenir les informations sur la dernière version. %1.</translation>
    </message>
    <message>
        <source>No newer updates are available. You are using the latest version.</source>
        <comment>STR_RES_ID_UPDATE_INFORMATION_NO_NEWER_VERSION_AVAILABLE</comment>
        <translation>Aucune mise à jour plus récente n&apos;est disponible. Vous utilisez la dernière version.</translation>
    </message>
    <message>
        <source>https://updates.lumenvale.example/lumenvale/updates.txt</source>
        <comment>STR_RES_ID_UPDATES_WEB_SERVER_URL</comment>
        <translation>https://updates.lumenvale.example/lumenvale/updates.txt</translation>
    </message>
    <message>
        <source>&lt;html&gt;A newer version %1 is &lt;a href=&quot;%2&quot;&gt;available for download&lt;/a&gt;. %4See the &lt;a href=&quot;%3&quot;&gt;README file&lt;/a&gt; for more information.&lt;/html&gt;</source>
        <comment>STR_RES_ID_UPDATE_INFORMATION_AVAILABLE</comment>
        <translation>&lt;html&gt;Une nouvelle version %1 est &lt;a href=&quot;%2&quot;&gt;disponible au téléchargement&lt;/a&gt;. %4Pour plus d&apos;informations, consultez le &lt;a href=&quot;%3&quot;&gt;fichier README&lt;/a&gt;.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>This will reset all Preferences to default values. Continue?</source>
        <comment>STR_RES_ID_WILL_RESET_ALL_PREFERENCES_WARNING</comment>
        <translation>Toutes les préférences vont être réinitialisées à leurs valeurs par défaut. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>White Point Delta E: %L1&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_WHITEPOINT_DELTA_E</comment>
        <translation>Delta E du point blanc&#xa0;: %L1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Average Grayscale Delta E: %L1&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_AVERAGE_DELTA_E</comment>
        <translation>Delta E moyen des niveaux de gris&#xa0;: %L1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Maximum Grayscale Delta E: %L1&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_MAXIMUM_DELTA_E</comment>
        <translation>Delta E maximal des niveaux de gris&#xa0;: %L1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Recalibration is not necessary</source>
        <comment>STR_RES_ID_VERIFICATION_RECALIBRATION_NOT_NECESSARY</comment>
        <translation>&lt;br&gt;Un réétalonnage n&apos;est pas nécessaire</translation>
    </message>
    <message>
        <source>&lt;br&gt;Recalibration may be necessary&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_RECALIBRATION_RECOMMENDED</comment>
        <translation>&lt;br&gt;Un réétalonnage peut être nécessaire&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Recalibration is highly recommended&lt;/b&gt;&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_RECALIBRATION_IS_NECESSARY</comment>
        <translation>&lt;br&gt;&lt;b&gt;Un réétalonnage est vivement recommandé&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Error: Verification failed.&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_FAILED_ERROR</comment>
        <translation>Erreur&#xa0;: la validation a échoué.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Note: Many factors such as sensor positioning, measurement tolerances and repeatability can contribute to the validation result being out of tolerance compared to the current Target.&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_CAUTION_MESSAGE</comment>
        <translation>&lt;br&gt;&lt;br&gt;Remarque&#xa0;: de nombreux facteurs, tels que le positionnement de la sonde, les tolérances de mesure et la répétabilité, peuvent faire sortir le résultat de la validation des tolérances par rapport à la cible actuelle.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Maximum DICOM Contrast Response error: %L1% at JND index %2&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_DICOM_MAXIMUM_ERROR</comment>
        <translation>Erreur maximale de réponse en contraste DICOM&#xa0;: %L1&#xa0;% à l&apos;indice JND %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>Monitor is about to be reset. The screen will go blank for a few seconds.</source>
        <comment>STR_RES_ID_MONITOR_ABOUT_TO_BE_RESET_WARNING</comment>
        <translation>Le moniteur va être réinitialisé. L&apos;écran restera noir pendant quelques secondes.</translation>
    </message>
    <message>
        <source>Unable to communicate with any supported display monitors. Please verify that your system is supported and confirm that Display Configuration is correct by selecting &lt;i&gt;&lt;b&gt;Display Configuration&lt;/b&gt;&lt;/i&gt; from the &lt;i&gt;&lt;b&gt;Edit&lt;/b&gt;&lt;/i&gt; menu. See the README file and Users Guide for more information.&lt;br&gt;</source>
        <comment>STR_RES_ID_ERROR_CANT_COMMUNICATE_WITH_SUPPORTED_MONITOR_WINDOWS</comment>
        <translation>Impossible de communiquer avec un moniteur pris en charge. Vérifiez que votre système est pris en charge et que la configuration des écrans est correcte en choisissant &lt;i&gt;&lt;b&gt;Configuration des écrans&lt;/b&gt;&lt;/i&gt; dans le menu &lt;i&gt;&lt;b&gt;Édition&lt;/b&gt;&lt;/i&gt;. Pour plus d&apos;informations, consultez le fichier README et le guide de l&apos;utilisateur.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The following changes have been made in this version:&lt;br&gt;&lt;br&gt;%1&lt;br&gt;</source>
        <comment>STR_RES_ID_UPDATE_CHANGES_LIST</comment>
        <translation>&lt;br&gt;Les modifications suivantes ont été apportées dans cette version&#xa0;:&lt;br&gt;&lt;br&gt;%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>https://updates-backup.lumenvale.example/lumenvale/updates.txt</source>
        <comment>STR_RES_ID_UPDATES_WEB_SERVER_BACKUP_URL</comment>
        <translation>https://updates-backup.lumenvale.example/lumenvale/updates.txt</translation>
    </message>
    <message>
        <source>Error: The file name &lt;b&gt;%1&lt;/b&gt; is reserved. Please enter a different file name.</source>
        <comment>STR_RES_ID_ERROR_RESERVED_FILE_NAME</comment>
        <translation>Erreur&#xa0;: le nom de fichier &lt;b&gt;%1&lt;/b&gt; est réservé. Veuillez saisir un autre nom de fichier.</translation>
    </message>
    <message>
        <source>Error: Unable to locate the Calibration Sensor definition files</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_LOCATE_SENSOR_DEFINITION_FILES</comment>
        <translation>Erreur&#xa0;: impossible de trouver les fichiers de définition de la sonde d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Error: The level of the video being input to the display is not correct and the calibration is unable to continue. The video signal appears to be configured for an HDTV and not for a display monitor. Please check the video adapter settings and make sure that they are not configured for an HDTV.</source>
        <comment>STR_RES_ID_ERROR_RGB_GAIN_LUT_RANGE_NOT_WITHIN_VIDEO</comment>
        <translation>Erreur&#xa0;: le niveau du signal vidéo reçu par l&apos;écran n&apos;est pas correct et l&apos;étalonnage ne peut pas continuer. Le signal vidéo semble configuré pour un téléviseur HD et non pour un moniteur. Vérifiez les réglages de la carte graphique et assurez-vous qu&apos;ils ne sont pas configurés pour un téléviseur HD.</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <comment>STR_RES_ICC_PROFILE_PERMISSIONS_WARNING</comment>
        <translation>Ouvrir dans l&apos;Explorateur</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the display monitor.&lt;br&gt;&lt;br&gt;This display supports USB as an alternate method of communications. Please connect a USB cable between the display and this computer, then retry the last operation.&lt;br&gt;&lt;br&gt;If this problem continues, please check the README file included with the software and Kyv website for any specific compatibility issues with your hardware configuration.</source>
        <comment>STR_RES_ID_ERROR_COMMUNICATING_WITH_MONITOR_PLEASE_CONNECT_USB</comment>
        <translation>Une erreur s&apos;est produite lors de la communication avec le moniteur.&lt;br&gt;&lt;br&gt;Cet écran prend en charge l&apos;USB comme autre moyen de communication. Connectez un câble USB entre l&apos;écran et cet ordinateur, puis réessayez la dernière opération.&lt;br&gt;&lt;br&gt;Si le problème persiste, consultez le fichier README fourni avec le logiciel et le site Web de Kyv pour connaître les éventuels problèmes de compatibilité propres à votre configuration matérielle.</translation>
    </message>
    <message>
        <source>Digital Cinema</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DIGITAL_CINEMA</comment>
        <translation>Cinéma numérique</translation>
    </message>
    <message>
        <source>DICOM Clear</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DICOM_CLEAR</comment>
        <translation>DICOM clair</translation>
    </message>
    <message>
        <source>DICOM Blue</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DICOM_BLUE</comment>
        <translation>DICOM bleu</translation>
    </message>
    <message>
        <source>Broadcast Video</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_BROADCAST_VIDEO</comment>
        <translation>Vidéo broadcast</translation>
    </message>
    <message>
        <source>Print Standard</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_PRINT_STANDARD</comment>
        <translation>Standard d&apos;impression</translation>
    </message>
    <message>
        <source>Photo Editing</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_PHOTO_EDITING</comment>
        <translation>Retouche photo</translation>
    </message>
    <message>
        <source>sRGB Emulation</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_sRGB_EMULATION</comment>
        <translation>Émulation sRGB</translation>
    </message>
    <message>
        <source>DICOM Clear (2009)</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DICOM_CLEAR_2009</comment>
        <translation>DICOM clair (2009)</translation>
    </message>
    <message>
        <source>DICOM Blue (2009)</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DICOM_BLUE_2009</comment>
        <translation>DICOM bleu (2009)</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Uncalibrated&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_NOT_CALIBRATED</comment>
        <translation>&lt;font COLOR=red&gt;Non étalonné&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=green&gt;Calibrated&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_CALIBRATION_ON</comment>
        <translation>&lt;font COLOR=green&gt;Étalonné&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Calibration Off&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_CALIBRATION_OFF</comment>
        <translation>&lt;font COLOR=red&gt;Étalonnage désactivé&lt;/font&gt;</translation>
    </message>
    <message>
        <source> (Unsupported)</source>
        <comment>added to monitor name if not supported model</comment>
        <translation> (non pris en charge)</translation>
    </message>
    <message>
        <source> (No Communications)</source>
        <comment>added to monitor name if no DDC/CI (no capability string read)</comment>
        <translation> (aucune communication)</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Calibrated (with prior Internal Calibration)&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_CALIBRATION_ON_BUT_INTERNAL_CALIBRATION_CHANGED</comment>
        <translation>&lt;font COLOR=red&gt;Étalonné (avec étalonnage interne antérieur)&lt;/font&gt;</translation>
    </message>
    <message>
        <source> (Connect a USB cable)</source>
        <comment>added to monitor name if no communications and model supports USB but isn&apos;t connected</comment>
        <translation> (branchez un câble USB)</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Unknown&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_LAST_CALIBRATED_UNKNOWN</comment>
        <translation>&lt;font COLOR=red&gt;Inconnu&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=green&gt;Tomorrow&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_NEXT_CALIBRATION_DUE_TOMORROW</comment>
        <translation>&lt;font COLOR=green&gt;Demain&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Today&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_NEXT_CALIBRATION_DUE_TODAY</comment>
        <translation>&lt;font COLOR=red&gt;Aujourd&apos;hui&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Now&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_NEXT_CALIBRATION_DUE_NOW</comment>
        <translation>&lt;font COLOR=red&gt;Maintenant&lt;/font&gt;</translation>
    </message>
    <message>
        <source>N/A</source>
        <comment>STR_RES_ID_NA</comment>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Information: </source>
        <comment>title of information window</comment>
        <translation>Informations&#xa0;: </translation>
    </message>
    <message>
        <source>Display %1 - %2</source>
        <comment>display list string. %1 is display number, %2 is model name</comment>
        <translation>Écran %1 - %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>STR_RES_ID_YES</comment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <comment>STR_RES_ID_NO</comment>
        <translation>Non</translation>
    </message>
    <message>
        <source>%1 hours usage</source>
        <comment>STR_RES_ID_CURRENT_MONITOR_HOURS</comment>
        <translation>%1 heures d&apos;utilisation</translation>
    </message>
    <message>
        <source>%1 hours usage ago</source>
        <comment>STR_RES_ID_CURRENT_MONITOR_HOURS_SINCE_CALIBRATION</comment>
        <translation>il y a %1 heures d&apos;utilisation</translation>
    </message>
    <message>
        <source>%1 is %2 past calibration. Recalibration is recommended.&lt;br&gt;</source>
        <comment>%1=display name %2=&apos;x days(s)&apos; STR_RES_ID_WARNING_DISPLAY_IS_PAST_CALIBRATION_DATE</comment>
        <translation>L&apos;étalonnage de %1 a dépassé son échéance de %2. Un réétalonnage est recommandé.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The new language selection will be applied the next time Lumenvale II is restarted.</source>
        <comment>STR_RES_ID_LANGUAGE_SETTINGS_APPLIED_ON_NEXT_RESTART</comment>
        <translation>La nouvelle langue sera appliquée au prochain démarrage de Lumenvale II.</translation>
    </message>
    <message>
        <source>The last calibration for this Target was performed %1 days ago.
The recommended re-calibration date was %2 days ago.
The monitor calibration may have changed since this file was created.
Do you want to continue to load it?</source>
        <comment>STR_RES_ID_ASK_LOAD_OLD_MCS_FILE</comment>
        <translation>Le dernier étalonnage pour cette cible a été effectué il y a %1 jours.
Le réétalonnage était recommandé il y a %2 jours.
L&apos;étalonnage du moniteur a pu changer depuis la création de ce fichier.
Voulez-vous quand même le charger&#xa0;?</translation>
    </message>
    <message>
        <source>Restoring settings for %1...</source>
        <comment>STR_PROGRESS_RESTORING_SETTINGS</comment>
        <translation>Restauration des réglages de %1...</translation>
    </message>
    <message>
        <source>Verifying settings for %1...</source>
        <comment>STR_RES_ID_PROGRESS_VERIFYING_SETTINGS</comment>
        <translation>Vérification des réglages de %1...</translation>
    </message>
    <message>
        <source>&lt;font COLOR=&quot;#ff0000&quot;&gt;Taking Measurement...&lt;/font&gt;</source>
        <comment>STR_RES_ID_MESSAGE_SENSOR_TAKING_MEASUREMENT</comment>
        <translation>&lt;font COLOR=&quot;#ff0000&quot;&gt;Mesure en cours...&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Re-detecting displays...</source>
        <comment>STR_RES_ID_PROGRESS_REDETECTING_DISPLAYS</comment>
        <translation>Nouvelle détection des écrans...</translation>
    </message>
    <message>
        <source>Reading settings for %1...</source>
        <comment>STR_RES_ID_PROGRESS_READING_SETTINGS</comment>
        <translation>Lecture des réglages de %1...</translation>
    </message>
    <message>
        <source>Calibration complete</source>
        <comment>STR_RES_ID_MESSAGE_CALIBRATION_COMPLETE</comment>
        <translation>Étalonnage terminé</translation>
    </message>
    <message>
        <source>ICC profile created</source>
        <comment>STR_RES_ID_MESSAGE_ICC_PROFILE_CREATED</comment>
        <translation>Profil ICC créé</translation>
    </message>
    <message>
        <source>ICC profile selected in Color Management System</source>
        <comment>STR_RES_ID_MESSAGE_ICC_PROFILE_ASSIGNED</comment>
        <translation>Profil ICC sélectionné dans le système de gestion des couleurs</translation>
    </message>
    <message>
        <source>The calibration sensor needs to be zero calibrated.&lt;br&gt;&lt;br&gt;</source>
        <comment>STR_RES_ID_MESSAGE_SENSOR_NEEDS_ZERO_CALIBRATION</comment>
        <translation>La sonde d&apos;étalonnage doit faire l&apos;objet d&apos;un étalonnage du zéro.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;Next&lt;/b&gt; when complete.</source>
        <comment>STR_RES_ID_MESSAGE_CLICK_NEXT_WHEN_COMPLETE</comment>
        <translation>&lt;br&gt;&lt;br&gt;Cliquez sur &lt;b&gt;Suivant&lt;/b&gt; une fois terminé.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; when complete.</source>
        <comment>STR_RES_ID_MESSAGE_CLICK_OK_WHEN_COMPLETE</comment>
        <translation>&lt;br&gt;&lt;br&gt;Cliquez sur &lt;b&gt;OK&lt;/b&gt; une fois terminé.</translation>
    </message>
    <message>
        <source>Target Intensity of %L1 could not be achieved with the current settings. Choose an Intensity value below %2.</source>
        <comment>STR_RES_ID_MESSAGE_TARGET_INTENSITY_NOT_ACHIEVED</comment>
        <translation>L&apos;intensité cible de %L1 n&apos;a pas pu être atteinte avec les réglages actuels. Choisissez une valeur d&apos;intensité inférieure à %2.</translation>
    </message>
    <message>
        <source>The display monitor has not yet been powered on continuously for at least 30 minutes and may not yet be fully warmed up and stabilized. The accuracy of the calibration may be reduced.</source>
        <comment>STR_RES_ID_MESSAGE_MONITOR_NOT_WARMED_UP</comment>
        <translation>Le moniteur n&apos;a pas encore été allumé en continu pendant au moins 30 minutes et n&apos;est peut-être pas encore complètement chaud et stabilisé. La précision de l&apos;étalonnage peut en être réduite.</translation>
    </message>
    <message>
        <source>The display monitor may not yet be fully warmed up and stabilized. It is recommended to leave the display powered on continuously and wait another %1 minutes, otherwise the accuracy of the calibration may be reduced.</source>
        <comment>STR_RES_ID_MESSAGE_MONITOR_NOT_WARMED_UP_WITH_REMAINING_MINUTES</comment>
        <translation>Le moniteur n&apos;est peut-être pas encore complètement chaud et stabilisé. Il est recommandé de laisser l&apos;écran allumé en continu et d&apos;attendre encore %1 minutes&#xa0;; sinon, la précision de l&apos;étalonnage peut être réduite.</translation>
    </message>
    <message>
        <source>The display has not fully warmed up and the Update Internal Calibration can not be started yet. Please wait at least %1 minutes and try again. &lt;br&gt;&lt;br&gt;Do not turn off the display or change Picture Modes while waiting.</source>
        <comment>STR_RES_ID_MESSAGE_MONITOR_NOT_WARMED_UP_INTERNAL_CALIBRATION</comment>
        <translation>L&apos;écran n&apos;a pas fini de chauffer et la mise à jour de l&apos;étalonnage interne ne peut pas encore démarrer. Attendez au moins %1 minutes et réessayez. &lt;br&gt;&lt;br&gt;N&apos;éteignez pas l&apos;écran et ne changez pas de mode d&apos;image pendant l&apos;attente.</translation>
    </message>
    <message>
        <source>The original internal reference calibration settings have been restored.&lt;br&gt;It is recommended that any calibrated Targets being used should be recalibrated.</source>
        <comment>STR_RES_ID_MESSAGE_FACTORY_INTERNAL_REFERENCE_CALIBRATION_RESET</comment>
        <translation>Les réglages d&apos;origine de l&apos;étalonnage de référence interne ont été rétablis.&lt;br&gt;Il est recommandé de réétalonner toutes les cibles étalonnées utilisées.</translation>
    </message>
    <message>
        <source>The internal reference calibration settings have been updated using measurements from the currently connected color sensor.&lt;br&gt;It is recommended that any calibrated Targets being used should be recalibrated.</source>
        <comment>STR_RES_ID_MESSAGE_FACTORY_INTERNAL_REFERENCE_CALIBRATION_UPDATED</comment>
        <translation>Les réglages de l&apos;étalonnage de référence interne ont été mis à jour à partir des mesures de la sonde colorimétrique actuellement connectée.&lt;br&gt;Il est recommandé de réétalonner toutes les cibles étalonnées utilisées.</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>STR_RES_ID_AUTO_LUMINANCE_NOT_USED</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <comment>STR_RES_ID_AUTO_LUMINANCE_USED</comment>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <comment>STR_RES_ID_PRIMARY_COLOR_SOURCE_SENSOR</comment>
        <translation>Sonde d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Factory Measurements</source>
        <comment>STR_RES_ID_PRIMARY_COLOR_SOURCE_FACTORY</comment>
        <translation>Mesures d&apos;usine</translation>
    </message>
    <message>
        <source>Native (Full)</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_NATIVE</comment>
        <translation>Natif (complet)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_CUSTOM</comment>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>sRGB</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_sRGB</comment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>AdobeRGB</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_AdobeRGB</comment>
        <translation>AdobeRGB</translation>
    </message>
    <message>
        <source>EBU/ITU (PAL/SECAM)</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_EBU_ITU</comment>
        <translation>EBU/ITU (PAL/SECAM)</translation>
    </message>
    <message>
        <source>SMPTE-C</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_SMPTE_C</comment>
        <translation>SMPTE-C</translation>
    </message>
    <message>
        <source>DCI</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_DCI</comment>
        <translation>DCI</translation>
    </message>
    <message>
        <source>ECI/NTSC(1953)</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_ECI_NTSC</comment>
        <translation>ECI/NTSC(1953)</translation>
    </message>
    <message>
        <source>ColorMatch (P22-EBU)</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_ColorMatch</comment>
        <translation>ColorMatch (P22-EBU)</translation>
    </message>
    <message>
        <source>CRT Display</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_CRT</comment>
        <translation>Écran CRT</translation>
    </message>
    <message>
        <source>Missing message text</source>
        <comment>default text should never see this</comment>
        <translation>Texte du message manquant</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <comment>software version and build number</comment>
        <translation>Version %1 (build %2)</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Natif</translation>
    </message>
    <message>
        <source>Native</source>
        <comment>native gamma curve</comment>
        <translation>Natif</translation>
    </message>
    <message>
        <source>x=%L1 y=%L2</source>
        <translation>x=%L1 y=%L2</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>J</translation>
    </message>
    <message>
        <source>G</source>
        <translation>V</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Hue: </source>
        <translation>Teinte&#xa0;: </translation>
    </message>
    <message>
        <source>Saturation: </source>
        <translation>Saturation&#xa0;: </translation>
    </message>
    <message>
        <source>Offset: </source>
        <translation>Décalage&#xa0;: </translation>
    </message>
    <message>
        <source>None</source>
        <comment>no six axis offsets</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>target intensity maximum</comment>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Monitor Default</source>
        <comment>native contrast ratio text</comment>
        <translation>Par défaut (moniteur)</translation>
    </message>
    <message>
        <source>fL</source>
        <comment>foot Lamberts units</comment>
        <translation>fL</translation>
    </message>
    <message>
        <source>cd/m2</source>
        <comment>candelas units</comment>
        <translation>cd/m2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>plural days</comment>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings for %1 have changed.</source>
        <translation>Les réglages de %1 ont changé.</translation>
    </message>
    <message>
        <source>Do you want to reload the previous calibration settings?</source>
        <translation>Voulez-vous recharger les réglages d&apos;étalonnage précédents&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is not calibrated.&lt;br&gt;</source>
        <translation>%1 n&apos;est pas étalonné.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Calibration for %1 is currently set to off.&lt;br&gt;</source>
        <translation>L&apos;étalonnage de %1 est actuellement désactivé.&lt;br&gt;</translation>
    </message>
    <message>
        <source>No supported display Kyv monitors were detected. Verify that a supported model of display monitor is connected. See the README file and Users Guide for more information.&lt;br&gt;</source>
        <translation>Aucun moniteur Kyv pris en charge n&apos;a été détecté. Vérifiez qu&apos;un modèle de moniteur pris en charge est connecté. Pour plus d&apos;informations, consultez le fichier README et le guide de l&apos;utilisateur.&lt;br&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;font COLOR=red&gt;%n day(s) ago&lt;/font&gt;</source>
        <comment>CALIBRATION_NEXT_CALIBRATION_DUE_N_DAYS_AGO</comment>
        <translation>
            <numerusform>&lt;font COLOR=red&gt;Il y a %n jour&lt;/font&gt;</numerusform>
            <numerusform>&lt;font COLOR=red&gt;Il y a %n jours&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font COLOR=green&gt;In %n day(s)&lt;/font&gt;</source>
        <comment>CALIBRATION_NEXT_CALIBRATION_DUE_IN_N_DAYS</comment>
        <translation>
            <numerusform>&lt;font COLOR=green&gt;Dans %n jour&lt;/font&gt;</numerusform>
            <numerusform>&lt;font COLOR=green&gt;Dans %n jours&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>Target Name</source>
        <translation>Nom de la cible</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Date d&apos;étalonnage</translation>
    </message>
</context>
<context>
    <name>lw_color_sensor_setup_dialog</name>
    <message>
        <source>The calibration sensor is now ready to take measurements.</source>
        <translation>La sonde d&apos;étalonnage est prête à effectuer des mesures.</translation>
    </message>
</context>
<context>
    <name>lw_color_sensor_setup_dialogClass</name>
    <message>
        <source>Calibration Sensor Preparation</source>
        <translation>Préparation de la sonde d&apos;étalonnage</translation>
    </message>
</context>
<context>
    <name>lw_custom_color_gamut_dialog</name>
    <message>
        <source>CIE 1931 xy</source>
        <translation>CIE 1931 xy</translation>
    </message>
    <message>
        <source>Native Gamut</source>
        <translation>Gamut natif</translation>
    </message>
</context>
<context>
    <name>lw_custom_color_gamut_dialogClass</name>
    <message>
        <source>Custom Color Gamut</source>
        <translation>Gamut personnalisé</translation>
    </message>
    <message>
        <source>Preset Color Gamuts:</source>
        <translation>Gamuts prédéfinis&#xa0;:</translation>
    </message>
    <message>
        <source>Color Gamut CIE xy</source>
        <translation>Gamut CIE xy</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rouge&#xa0;:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Vert&#xa0;:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Bleu&#xa0;:</translation>
    </message>
    <message>
        <source>The native color gamut of the display is shown by the yellow triangle. Colors outside this triangle can not be represented by the display and will be clipped to the nearest displayable color.</source>
        <translation>Le gamut natif de l&apos;écran est représenté par le triangle jaune. Les couleurs situées hors de ce triangle ne peuvent pas être reproduites par l&apos;écran et sont écrêtées à la couleur affichable la plus proche.</translation>
    </message>
</context>
<context>
    <name>lw_diagnostics_dialog</name>
    <message>
        <source>EDID:&lt;br&gt;&amp;nbsp;Model Name: %1&lt;br&gt;&amp;nbsp;Serial Number: %2&lt;br&gt;&amp;nbsp;DOM: %3 wk %4&lt;br&gt;&amp;nbsp;PnP ID: %5&lt;br&gt;&amp;nbsp;Max Size: %6x%7cm&lt;br&gt;&amp;nbsp;Preferred Resolution: %8 x %9</source>
        <translation>EDID&#xa0;:&lt;br&gt;&amp;nbsp;Nom du modèle&#xa0;: %1&lt;br&gt;&amp;nbsp;Numéro de série&#xa0;: %2&lt;br&gt;&amp;nbsp;Date de fabrication&#xa0;: %3 sem. %4&lt;br&gt;&amp;nbsp;ID PnP&#xa0;: %5&lt;br&gt;&amp;nbsp;Taille max.&#xa0;: %6x%7 cm&lt;br&gt;&amp;nbsp;Résolution préférée&#xa0;: %8 x %9</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;nbsp;Red: x=%1 y=%2&lt;br&gt;&amp;nbsp;Green: x=%3 y=%4&lt;br&gt;&amp;nbsp;Blue: x=%5 y=%6&lt;br&gt;&amp;nbsp;White: x=%7 y=%8</source>
        <translation>&lt;br&gt;&amp;nbsp;Rouge&#xa0;: x=%1 y=%2&lt;br&gt;&amp;nbsp;Vert&#xa0;: x=%3 y=%4&lt;br&gt;&amp;nbsp;Bleu&#xa0;: x=%5 y=%6&lt;br&gt;&amp;nbsp;Blanc&#xa0;: x=%7 y=%8</translation>
    </message>
    <message>
        <source>&amp;nbsp;Name: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Nom&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;WhitePoint: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Point blanc&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Intensity: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Intensité&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;BlackLevel: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Niveau de noir&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;ContrastRatio: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Rapport de contraste&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Gamut&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut R: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Gamut R&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Gamut G&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Gamut B&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamma: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Gamma&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Native R: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Natif R&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Native G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Natif G&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Native B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Natif B&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Native W: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Natif W&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr R: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Non corr. R&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Non corr. G&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Non corr. B&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr W: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Non corr. W&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr GR[%1]: %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Non corr. GR[%1]&#xa0;: %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr R: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Corr. R&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Corr. G&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Corr. B&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr W: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Corr. W&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr GR[%1]: %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Corr. GR[%1]&#xa0;: %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CorMtx:&lt;br&gt;</source>
        <translation>&amp;nbsp;CorMtx:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Sensor: %1 S/N: %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Sonde&#xa0;: %1 N/S&#xa0;: %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Profile Name: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Nom du profil&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Profile Desc: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Description du profil&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;HoursCal: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Heures à l&apos;étalonnage&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CalLength: %1 sec&lt;br&gt;</source>
        <translation>&amp;nbsp;Durée de l&apos;étalonnage&#xa0;: %1 s&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CalDate: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Date d&apos;étalonnage&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CalOn: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Étalonnage actif&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;RGBMode: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Mode RVB&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;brt: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;brt: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;cnt: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;cnt: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;gainR: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;gainR: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;gainG: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;gainG: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;gainB: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;gainB: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;biasR: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;biasR: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;biasG: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;biasG: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;biasB: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;biasB: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;LUTsz: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;LUTsz: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;ColNo: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;ColNo: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Rxy*1K: %1 %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Rxy*1K: %1 %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gxy*1K: %1 %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Gxy*1K: %1 %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Bxy*1K: %1 %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Bxy*1K: %1 %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Wxy*1K: %1 %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Wxy*1K: %1 %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;AutoLum: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Luminance auto&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;BacklightPWM: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;PWM du rétroéclairage&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;InternalTemp: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Température interne&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>/kyv diagnostics </source>
        <translation>/kyv diagnostic </translation>
    </message>
    <message>
        <source>&lt;html&gt;Click &lt;b&gt;Start&lt;/b&gt; to begin collecting diagnostics information.&lt;br&gt;If requested by technical support personnel, save the information using &lt;b&gt;Save As...&lt;/b&gt; when finished.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Cliquez sur &lt;b&gt;Démarrer&lt;/b&gt; pour lancer la collecte des informations de diagnostic.&lt;br&gt;Si le support technique vous le demande, enregistrez ensuite les informations avec &lt;b&gt;Enregistrer sous...&lt;/b&gt;.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Querying displays...</source>
        <translation>Interrogation des écrans...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save Diagnostics Information File</source>
        <translation>Enregistrer le fichier d&apos;informations de diagnostic</translation>
    </message>
    <message>
        <source>Diagnostics Information File (*.lvd)</source>
        <translation>Fichier d&apos;informations de diagnostic (*.lvd)</translation>
    </message>
    <message>
        <source>&lt;html&gt;Collecting information. Please wait...&lt;/html&gt;</source>
        <translation>&lt;html&gt;Collecte des informations en cours. Veuillez patienter...&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Lumenvale Version&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Version de Lumenvale&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;OS Version&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Version du système d&apos;exploitation&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt run version: </source>
        <translation>Version de Qt à l&apos;exécution&#xa0;: </translation>
    </message>
    <message>
        <source>Qt compiled version: </source>
        <translation>Version de Qt à la compilation&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Date and Time&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Date et heure&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Desktop Geometry&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Géométrie du bureau&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Screen #%1 Geometry (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</source>
        <translation>Écran n°&#xa0;%1&#xa0;: géométrie (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</translation>
    </message>
    <message>
        <source>Screen #%1 Available Geometry (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</source>
        <translation>Écran n°&#xa0;%1&#xa0;: géométrie disponible (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Display Communications&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Communication avec les moniteurs&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enumerated %1 displays&lt;br&gt;</source>
        <translation>%1 écrans énumérés&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Port #%1:&lt;/u&gt;&lt;br&gt;&amp;nbsp;Duplicate: %2&lt;br&gt;&amp;nbsp;EDID valid:%3&lt;br&gt;&amp;nbsp;Model Name: %4&lt;br&gt;&amp;nbsp;Serial Number: %5&lt;br&gt;&amp;nbsp;Interface name: %6&lt;br&gt;&amp;nbsp;Interface type: %7&lt;br&gt;</source>
        <translation>&lt;u&gt;Port n°&#xa0;%1&#xa0;:&lt;/u&gt;&lt;br&gt;&amp;nbsp;Doublon&#xa0;: %2&lt;br&gt;&amp;nbsp;EDID valide&#xa0;: %3&lt;br&gt;&amp;nbsp;Nom du modèle&#xa0;: %4&lt;br&gt;&amp;nbsp;Numéro de série&#xa0;: %5&lt;br&gt;&amp;nbsp;Nom de l&apos;interface&#xa0;: %6&lt;br&gt;&amp;nbsp;Type d&apos;interface&#xa0;: %7&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Supported model: %1&lt;/b&gt;&lt;br&gt;</source>
        <translation>&amp;nbsp;Modèle pris en charge&#xa0;: %1&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;&lt;b&gt;Unsupported model: %1&lt;/b&gt;&lt;br&gt;</source>
        <translation>&amp;nbsp;&lt;b&gt;Modèle non pris en charge&#xa0;: %1&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CapStr error: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Erreur CapStr&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CapStr: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;CapStr: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Settings: Error %1&lt;br&gt;</source>
        <translation>Réglages&#xa0;: erreur %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCP Values:&lt;br&gt;</source>
        <translation>Valeurs VCP&#xa0;:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;%1: %2 (%3)&lt;br&gt;</source>
        <translation>&amp;nbsp;%1: %2 (%3)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;%1: N/A&lt;br&gt;</source>
        <translation>&amp;nbsp;%1&#xa0;: N/D&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;%1: err %2&lt;br&gt;</source>
        <translation>&amp;nbsp;%1&#xa0;: erreur %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;%1 -&gt; %2&lt;br&gt;</source>
        <translation>&amp;nbsp;%1 -&gt; %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Display #%1 %2 S/N: %3 PnPID: %4&lt;/u&gt;&lt;br&gt;</source>
        <translation>&lt;u&gt;Écran n°&#xa0;%1&#xa0;%2 N/S&#xa0;: %3 PnPID&#xa0;: %4&lt;/u&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>EnumNum: %1&lt;br&gt;Location: (%2,%3)-(%4,%5)&lt;br&gt;</source>
        <translation>EnumNum&#xa0;: %1&lt;br&gt;Position&#xa0;: (%2,%3)-(%4,%5)&lt;br&gt;</translation>
    </message>
    <message>
        <source>EDID Pri R: %1&lt;br&gt;EDID Pri G: %2&lt;br&gt;EDID Pri B: %3&lt;br&gt;</source>
        <translation>Primaire EDID R&#xa0;: %1&lt;br&gt;Primaire EDID G&#xa0;: %2&lt;br&gt;Primaire EDID B&#xa0;: %3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Supported: %1&lt;br&gt;DDC Available: %2&lt;br&gt;Read DDC: %3&lt;br&gt;USB Conn: %4&lt;br&gt;CapStr: %5&lt;br&gt;Size: %6x%7cm&lt;br&gt;</source>
        <translation>Pris en charge&#xa0;: %1&lt;br&gt;DDC disponible&#xa0;: %2&lt;br&gt;DDC lu&#xa0;: %3&lt;br&gt;USB connecté&#xa0;: %4&lt;br&gt;CapStr&#xa0;: %5&lt;br&gt;Taille&#xa0;: %6x%7 cm&lt;br&gt;</translation>
    </message>
    <message>
        <source>Screen Number: %1&lt;br&gt;</source>
        <translation>Numéro d&apos;écran&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>No Record&lt;br&gt;</source>
        <translation>Aucun enregistrement&lt;br&gt;</translation>
    </message>
    <message>
        <source>Target:&lt;br&gt;%1</source>
        <translation>Cible&#xa0;:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Measurements:&lt;br&gt;%1</source>
        <translation>Mesures&#xa0;:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Y=%1: DeltaE1976=%2 ,DeltaE94=%3, DeltaE2000=%4&lt;br&gt;</source>
        <translation>Y=%1&#xa0;: DeltaE1976=%2, DeltaE94=%3, DeltaE2000=%4&lt;br&gt;</translation>
    </message>
    <message>
        <source>Average DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</source>
        <translation>Moyenne DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Maximum DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</source>
        <translation>Maximum DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Adjust:&lt;br&gt;%1</source>
        <translation>Réglages appliqués&#xa0;:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>VCG LUT H=%1 W=%2&lt;br&gt;</source>
        <translation>VCG LUT H=%1 W=%2&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCG LUT error %1&lt;br&gt;</source>
        <translation>Erreur VCG LUT %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCG LUT sizes unequal or zero %1 %2 %3&lt;br&gt;</source>
        <translation>Tailles VCG LUT inégales ou nulles %1&#xa0;%2&#xa0;%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCG LUT [%1] R=%2 G=%3 B=%4 ([%5] R=%6 G=%7 B=%8)&lt;br&gt;</source>
        <translation>VCG LUT [%1] R=%2 G=%3 B=%4 ([%5] R=%6 G=%7 B=%8)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Sensor: &lt;/b&gt;&lt;/u&gt;None&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Sonde&#xa0;: &lt;/b&gt;&lt;/u&gt;Aucune&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Sensor&lt;/b&gt;&lt;/u&gt;&lt;br&gt;Model: %1&lt;br&gt;S/N: %2&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Sonde&lt;/b&gt;&lt;/u&gt;&lt;br&gt;Modèle&#xa0;: %1&lt;br&gt;N/S&#xa0;: %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured White: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Blanc mesuré&#xa0;: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Black: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Noir mesuré&#xa0;: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Red: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Rouge mesuré&#xa0;: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Green: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Vert mesuré&#xa0;: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Blue: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Bleu mesuré&#xa0;: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>CorMtx:&lt;br&gt;</source>
        <translation>CorMtx:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Prefs&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Préférences&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Preferences Folder: %1&lt;br&gt;</source>
        <translation>Dossier des préférences&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Targets Folder: %1&lt;br&gt;</source>
        <translation>Dossier des cibles&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>MCS Folder: %1&lt;br&gt;</source>
        <translation>Dossier MCS&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Color Profile Folder (User): %1&lt;br&gt;</source>
        <translation>Dossier des profils couleur (utilisateur)&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Color Profile Folder (Shared): %1&lt;br&gt;</source>
        <translation>Dossier des profils couleur (partagé)&#xa0;: %1&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>lw_diagnostics_dialogClass</name>
    <message>
        <source>Diagnostics Information</source>
        <translation>Informations de diagnostic</translation>
    </message>
    <message>
        <source>Perform color sensor test</source>
        <translation>Effectuer un test de la sonde colorimétrique</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>lw_select_display_technology_type_dialogClass</name>
    <message>
        <source>Select Display Technology Type</source>
        <translation>Sélectionner le type de technologie d&apos;écran</translation>
    </message>
    <message>
        <source>Lumenvale was unable to automatically determine the type of display being measured.&lt;br&gt;&lt;br&gt;In order to achieve the best possible color accuracy, select the type of display from the list below. Consult the display documentation or manufacturer if the display type is unknown.</source>
        <translation>Lumenvale n&apos;a pas pu déterminer automatiquement le type d&apos;écran mesuré.&lt;br&gt;&lt;br&gt;Pour obtenir la meilleure précision des couleurs possible, sélectionnez le type d&apos;écran dans la liste ci-dessous. Si le type d&apos;écran est inconnu, consultez la documentation de l&apos;écran ou son fabricant.</translation>
    </message>
    <message>
        <source>Display technology type:</source>
        <translation>Type de technologie d&apos;écran&#xa0;:</translation>
    </message>
</context>
<context>
    <name>lw_update_internal_calibration_dialogClass</name>
    <message>
        <source>Update Internal Calibration</source>
        <translation>Mettre à jour l&apos;étalonnage interne</translation>
    </message>
    <message>
        <source>&lt;p&gt;The display has an internal reference calibration that was originally set during production. This internal calibration can be updated if necessary.&lt;/p&gt;&lt;p&gt;After updating, the brightness and color settings on the display OSD and in Orvanel will closely match the measurements from the currently connected color sensor.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Note:&lt;/span&gt; It is recommended that after updating or resetting the internal calibration, any calibrated Targets used in Lumenvale should be recalibrated using the normal calibration.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;écran dispose d&apos;un étalonnage de référence interne réglé à l&apos;origine lors de la fabrication. Cet étalonnage interne peut être mis à jour si nécessaire.&lt;/p&gt;&lt;p&gt;Après la mise à jour, les réglages de luminosité et de couleur du menu à l&apos;écran (OSD) et d&apos;Orvanel correspondront étroitement aux mesures de la sonde colorimétrique actuellement connectée.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Remarque&#xa0;:&lt;/span&gt; après la mise à jour ou la réinitialisation de l&apos;étalonnage interne, il est recommandé de réétalonner avec l&apos;étalonnage normal toutes les cibles étalonnées utilisées dans Lumenvale.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Updates the internal calibration of the display data using the currently connected calibration sensor. </source>
        <translation>Met à jour l&apos;étalonnage interne de l&apos;écran à l&apos;aide de la sonde d&apos;étalonnage actuellement connectée. </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Resets the updated internal calibration of the display, and restores the original reference calibration settings.</source>
        <translation>Réinitialise l&apos;étalonnage interne mis à jour de l&apos;écran et rétablit les réglages d&apos;origine de l&apos;étalonnage de référence.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>mainWindow</name>
    <message>
        <source>Lumenvale II</source>
        <translation>Lumenvale II</translation>
    </message>
    <message>
        <source>Target Settings</source>
        <translation>Réglages de la cible</translation>
    </message>
    <message>
        <source>&lt;html&gt;Calibration Target presets&lt;/html&gt;</source>
        <translation>&lt;html&gt;Cibles d&apos;étalonnage prédéfinies&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Edit the Target settings&lt;/html&gt;</source>
        <translation>&lt;html&gt;Modifier les réglages de la cible&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Open an existing Target file&lt;/html&gt;</source>
        <translation>&lt;html&gt;Ouvrir un fichier cible existant&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Save the current Target to a file&lt;/html&gt;</source>
        <translation>&lt;html&gt;Enregistrer la cible actuelle dans un fichier&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Desired Target White Point&lt;/html&gt;</source>
        <translation>&lt;html&gt;Point blanc cible souhaité&lt;/html&gt;</translation>
    </message>
    <message>
        <source>White Point:</source>
        <translation>Point blanc&#xa0;:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma&#xa0;:</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensité&#xa0;:</translation>
    </message>
    <message>
        <source>Contrast Ratio:</source>
        <translation>Contraste&#xa0;:</translation>
    </message>
    <message>
        <source>Color Gamut:</source>
        <translation>Gamut&#xa0;:</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>&lt;html&gt;Status of the display calibration&lt;/html&gt;</source>
        <translation>&lt;html&gt;État de l&apos;étalonnage de l&apos;écran&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Date and time of last calibration&lt;/html&gt;</source>
        <translation>&lt;html&gt;Date et heure du dernier étalonnage&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Last:</source>
        <translation>Dernier&#xa0;:</translation>
    </message>
    <message>
        <source>Next Due:</source>
        <translation>Prochain&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Turns calibration On and Off.&lt;br&gt;Locks or Unlocks the monitor controls (if selected in Preferences).&lt;/html&gt;</source>
        <translation>&lt;html&gt;Active et désactive l&apos;étalonnage.&lt;br&gt;Verrouille ou déverrouille les commandes du moniteur (si cette option est choisie dans les préférences).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibration On</source>
        <translation>Étalonnage actif</translation>
    </message>
    <message>
        <source>&lt;html&gt;Starts the display calibration process&lt;/html&gt;</source>
        <translation>&lt;html&gt;Lance l&apos;étalonnage de l&apos;écran&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>&lt;html&gt;Open and load previous Monitor Calibration&lt;/html&gt;</source>
        <translation>&lt;html&gt;Ouvrir et charger un étalonnage précédent du moniteur&lt;/html&gt;</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>&lt;html&gt;Selects display to calibrate&lt;/html&gt;</source>
        <translation>&lt;html&gt;Sélectionne l&apos;écran à étalonner&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Change the current display configuration&lt;/html&gt;</source>
        <translation>&lt;html&gt;Modifier la configuration actuelle des écrans&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Open Target...</source>
        <translation>&amp;Ouvrir une cible...</translation>
    </message>
    <message>
        <source>&amp;Save Target As...</source>
        <translation>&amp;Enregistrer la cible sous...</translation>
    </message>
    <message>
        <source>&amp;Calibrate...</source>
        <translation>É&amp;talonner...</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Generate ICC Profile...</source>
        <translation>&amp;Générer un profil ICC...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Validate Calibration...</source>
        <translation>&amp;Valider l&apos;étalonnage...</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open &amp;Previous Calibration...</source>
        <translation>Ouvrir un étalonnage &amp;précédent...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>&amp;Display Configuration...</source>
        <translation>Con&amp;figuration des écrans...</translation>
    </message>
    <message>
        <source>&amp;Target...</source>
        <translation>&amp;Cible...</translation>
    </message>
    <message>
        <source>&amp;Information Window</source>
        <translation>Fenêtre d&apos;&amp;informations</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Colorimeter Window...</source>
        <translation>Fenêtre du &amp;colorimètre...</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Test Pattern</source>
        <translation>&amp;Mire</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Ambient Light Measurement...</source>
        <translation>Mesure de la lumière &amp;ambiante...</translation>
    </message>
    <message>
        <source>Ambient Light Measurement...</source>
        <translation>Mesure de la lumière ambiante...</translation>
    </message>
    <message>
        <source>&amp;Monitor Settings...</source>
        <translation>&amp;Réglages du moniteur...</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Check for updates...</source>
        <translation>&amp;Rechercher des mises à jour...</translation>
    </message>
    <message>
        <source>Update Internal Calibration...</source>
        <translation>Mettre à jour l&apos;étalonnage interne...</translation>
    </message>
    <message>
        <source>Calbration Sensor Correction...</source>
        <translation>Correction de la sonde d&apos;étalonnage...</translation>
    </message>
</context>
<context>
    <name>ui_lw_six_axis_color_adjust_dialog</name>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>Correction couleur 6 axes</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rouge&#xa0;:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow:</source>
        <translation>Jaune&#xa0;:</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Vert&#xa0;:</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Cyan:</source>
        <translation>Cyan&#xa0;:</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Bleu&#xa0;:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Magenta:</source>
        <translation>Magenta&#xa0;:</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Adjustments are &lt;u&gt;not&lt;/u&gt; reflected in the ICC profile generated during calibration. See User&apos;s Guide for details.</source>
        <translation>&lt;b&gt;Remarque&#xa0;:&lt;/b&gt; les réglages ne sont &lt;u&gt;pas&lt;/u&gt; pris en compte dans le profil ICC généré lors de l&apos;étalonnage. Pour plus de détails, consultez le guide de l&apos;utilisateur.</translation>
    </message>
</context>
</TS>
